/*
 * Keeps one immutable JSON value behind a shared pointer; empty holders all read one static null.
 */
#include "engine/serialization/SharedJson.h"

#include "engine/serialization/Json.h"

namespace engine {

SharedJson::SharedJson(Json value) : _value(std::make_shared<const Json>(std::move(value))) {}

const Json& SharedJson::Get() const {
    static const Json null;
    return _value ? *_value : null;
}

}  // namespace engine
