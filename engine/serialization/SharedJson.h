#pragma once
// A JSON value that a header can hold without the JSON library: made once (read from data),
// then only read, so copies share it. Empty reads as null.
#include <memory>

#include "engine/serialization/JsonFwd.h"

namespace engine {

class SharedJson {
public:
    SharedJson() = default;
    explicit SharedJson(Json value);

    const Json& Get() const;
    bool Empty() const { return !_value; }

private:
    std::shared_ptr<const Json> _value;
};

}  // namespace engine
