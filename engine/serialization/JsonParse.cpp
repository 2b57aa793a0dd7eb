#include "engine/serialization/JsonParse.h"

namespace engine {

namespace {

struct TooDeep {};

}  // namespace

Json ParseJson(std::string_view text, const std::string& file) {
    // The parser itself keeps its nesting on the heap; the limit protects what comes after it.
    auto limit = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) && depth >= MaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        throw DataError(file, "", "nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
    } catch (const Json::exception& error) {
        throw DataError(file, "", std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace engine
