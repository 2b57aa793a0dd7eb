#pragma once
// Build-time spelling check of the tables that name classes by their registered names (the
// views table, the model types table). A row may name a class that is not built yet, so a row
// naming no class is fine on its own; but when a registered class that no row names is spelled
// within two edits of it, one of the two is misspelled, and the build stops at that row.
// core/helpers/TableSpellingCheck.cpp is a small program the build compiles and runs over the
// real tables and the registered names it lists from the sources
// (cmake/RegisteredComponents.cmake): checking at run time keeps the compiler from evaluating
// hundreds of thousands of edit distances.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

namespace game::spelling {

constexpr char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Two different names at most two edits apart (a letter added, dropped, changed, or two
// neighbours swapped), case aside.
constexpr bool AlmostAlike(std::string_view a, std::string_view b) {
    constexpr std::size_t kLongest = 96;
    constexpr int kEdits = 2;
    if (a == b) return false;
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > kEdits || a.size() >= kLongest || b.size() >= kLongest) return false;
    // Optimal string alignment distance, three rows of the table kept.
    std::array<int, kLongest + 1> before{}, previous{}, current{};
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int best = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
            int cost = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) && Folded(a[i - 2]) == Folded(b[j - 1]))
                cost = std::min(cost, before[j - 2] + 1);
            current[j] = cost;
            best = std::min(best, cost);
        }
        if (best > kEdits) return false;
        before = previous;
        previous = current;
    }
    return previous[b.size()] <= kEdits;
}

constexpr bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// False when the row names no registered class while a registered class no row names is
// spelled almost alike. "None" (no class wanted) always holds.
constexpr bool RowNamesItsClass(std::string_view row, std::span<const std::string_view> registered,
                                std::span<const std::string_view> rows) {
    if (row == "None" || Contains(registered, row)) return true;
    for (std::string_view name : registered)
        if (AlmostAlike(row, name) && !Contains(rows, name)) return false;
    return true;
}

static_assert(AlmostAlike("PearlsModel", "PearlsMdoel") && AlmostAlike("FPObjectDataProvider", "FpObjectDataProvider"));
static_assert(AlmostAlike("ZoneModel", "ZonesModel") && !AlmostAlike("ZoneModel", "ZoneModel"));
static_assert(!AlmostAlike("FishingModel", "FishingModeModel") && !AlmostAlike("CoinsModel", "TokensModel"));

// One class name a table row gives: which table, which row, which name.
struct RowClass {
    const char* table;
    const char* file;
    const char* row;
    std::string_view name;
};

// Prints one line per misspelled row, naming the file, the table and the row, and the count
// of such rows: 0 means every row is sound.
inline int ReportMisspelledRows(std::span<const std::string_view> registered, std::span<const RowClass> rows,
                                std::span<const std::string_view> rowNames) {
    int misspelled = 0;
    for (const RowClass& row : rows) {
        if (RowNamesItsClass(row.name, registered, rowNames)) continue;
        ++misspelled;
        std::string_view near;
        for (std::string_view name : registered)
            if (AlmostAlike(row.name, name) && !Contains(rowNames, name)) near = name;
        std::fprintf(stderr,
                     "%s: %s, row %s: no class is registered as %.*s, but one with a name a letter or two away "
                     "is (%.*s): the row or the class is misspelled\n",
                     row.file, row.table, row.row, static_cast<int>(row.name.size()), row.name.data(),
                     static_cast<int>(near.size()), near.data());
    }
    return misspelled;
}

}  // namespace game::spelling

// The check's program over a list of registered names and the two tables, each given as its
// row macro:
//     FG_TABLE_SPELLING_MAIN(FG_REGISTERED_COMPONENTS, FG_VIEWS_TABLE, FG_MODEL_TYPES)
// It exits with 1 after naming every misspelled row, so the build stops there.
#define FG_TABLE_SPELLING_MAIN(REGISTERED, VIEWS, MODELS)                                                  \
    int main() {                                                                                           \
        static constexpr std::string_view registered[] = {REGISTERED(FG_SPELLING_NAME)};                   \
        static constexpr std::string_view rowNames[] = {VIEWS(FG_SPELLING_VIEW_ROW_NAMES, _)               \
                                                            MODELS(FG_SPELLING_MODEL_ROW_NAMES)};          \
        static const ::game::spelling::RowClass rows[] = {VIEWS(FG_SPELLING_VIEW_ROWS, _)                  \
                                                              MODELS(FG_SPELLING_MODEL_ROWS)};             \
        return ::game::spelling::ReportMisspelledRows(registered, rows, rowNames) == 0 ? 0 : 1;            \
    }

#define FG_SPELLING_NAME(name) std::string_view(name),
#define FG_SPELLING_VIEW_ROW_NAMES(X, number, config, view, viewType, controller, layer) #viewType, #controller,
#define FG_SPELLING_MODEL_ROW_NAMES(type, field, use) #type,
#define FG_SPELLING_VIEW_ROWS(X, number, config, view, viewType, controller, layer)          \
    {"views table", "core/views/ViewsTable.h", #config, #viewType},                          \
        {"views table", "core/views/ViewsTable.h", #config, #controller},
#define FG_SPELLING_MODEL_ROWS(type, field, use) \
    {"model types table", "core/injection/ModelTypesTable.h", #field, #type},
