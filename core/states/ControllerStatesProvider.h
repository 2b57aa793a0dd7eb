#pragma once
// The three game states, in the order Default, MiniGame, Init: provider[id] is the state at
// position id - 1 (None and values past the end are an index error).
// The shipped ones come from an asset (see ControllerDataAssets.h); a scene names it:
//     { "type": "ControllersSystem", "_controllerStatesProvider": "ControllerStates", ... }
#include <memory>
#include <string>
#include <vector>

#include "core/controllers/ControllersStateID.h"
#include "core/helpers/Provider.h"
#include "core/states/ControllersState.h"

namespace game {

class ControllerStatesProvider : public ProviderScriptableNew<ControllersStateID, std::shared_ptr<IControllersState>> {
public:
    std::shared_ptr<IControllersState> operator[](ControllersStateID id) const override {
        return _data[detail::ProviderIndex(id, _data.size())];
    }
    std::vector<std::shared_ptr<ControllersState>> _data;
    std::string name;
};

// The scene field naming the states asset; the asset is read and checked with the scene.
struct ControllerStatesAsset {
    std::string name;
    std::shared_ptr<ControllerStatesProvider> provider;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::ControllerStatesAsset> {
    static void Read(game::ControllerStatesAsset& value, const Json& json, ReadContext& context);
    static void Write(const game::ControllerStatesAsset& value, Json& json) { json::Set(json, value.name); }
};
}  // namespace engine
