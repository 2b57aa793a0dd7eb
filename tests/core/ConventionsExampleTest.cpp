// The example of docs/CONVENTIONS.md, compiled and run: when a convention changes, this file
// stops building or passing, and the document is mended with it.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/storage/DataBase.h"
#include "core/storage/RecordStorage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"

namespace conventions_example {

using namespace game;

// A model: a behaviour on the main scene holding state and rules, raising On... after it writes.
class TipJarModel : public Behaviour {
public:
    // Its saved record: one file named by the UUID, the fields listed once.
    struct Data : DataBase, IImmortal {
        explicit Data(std::string uuid) : DataBase(std::move(uuid)) {}
        int _tips = 0;
        SaveTime TimeSave() const override { return SaveTime::Instantly; }
        void SetTips(int tips) {
            _tips = tips;
            ChangeData();  // every setter of saved state
        }
        RECORD_FIELDS(Data, _tips)
    };

    void OnEnable() override { TryProcessingRecord(_data); }

    void AddTip() {
        _data.SetTips(_data._tips + _tipSize);
        OnTipsChanged.Invoke(_data._tips);
    }
    int Tips() const { return _data._tips; }
    const Data& GetData() const { return _data; }

    Event<int> OnTipsChanged;

    int _tipSize = 1;  // set in scene files
    FIELDS(TipJarModel, _tipSize)

private:
    Data _data{"tip-jar-uuid"};
};

}  // namespace conventions_example

// Registered under its class name, "TipJarModel", with an operation scene data may call.
REGISTER_COMPONENT(conventions_example::TipJarModel, OPERATION(conventions_example::TipJarModel, AddTip))

namespace {

using namespace engine;
using conventions_example::TipJarModel;

TipJarModel* LoadJar(const std::string& components) {
    SceneManager::RegisterScene("Jar", Json::parse(R"({"objects": [{"name": "Jar", "components": )" + components + "}]}"));
    SceneManager::LoadScene("Jar");
    return SceneManager::FindObjectOfType<TipJarModel>();
}

TEST(Conventions, AModelReadsItsSceneFieldsAndWritesItsRecordInDeclarationOrder) {
    TestEngine engine;
    TipJarModel* jar = LoadJar(R"([{"type": "TipJarModel", "_tipSize": 2}])");
    ASSERT_NE(jar, nullptr);
    int announced = 0;
    jar->OnTipsChanged.Subscribe([&](int tips) { announced = tips; });
    jar->AddTip();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(jar->GetData().ToJsonText(), R"({"_uuid":"tip-jar-uuid","_tips":2})");
}

TEST(Conventions, ATestThatProvokesAnErrorSaysWhichItExpects) {
    TestEngine engine;
    ExpectErrors expected{"Cannot load scene Jar", "/objects/0/components/0/_tipSize: expected an integer"};
    EXPECT_EQ(LoadJar(R"([{"type": "TipJarModel", "_tipSize": "two"}])"), nullptr);
}

}  // namespace
