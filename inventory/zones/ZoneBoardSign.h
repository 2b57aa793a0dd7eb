#pragma once
// The writing on a zone's unlock board: the zone's name and its price in coins, painted into a
// texture that the board's faces show, in the player's language. It is painted again when the
// language changes, and once more when the window's fonts arrive after it was first painted.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "inventory/zones/ZoneUnlockerView.h"

namespace game {

class LocalizationModel;

class ZoneBoardSign : public Behaviour {
public:
    // The sign's size in pixels and where its two lines stand (rows from the top).
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;
    static constexpr int kNameTop = 30, kNameHeight = 55;
    static constexpr int kPriceTop = 116, kPriceHeight = 58;

    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Update() override;

    // The lines painted last (name, price), and the texture they are on.
    const std::vector<std::string>& Lines() const { return _lines; }
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    // Paints now from the board's data, when it has any.
    void Paint();

    FIELDS(ZoneBoardSign, _board, _faces)

private:
    std::vector<std::string> WantedLines() const;

    Handle<ZoneUnlockerView> _board;
    std::vector<Handle<MeshRenderer>> _faces;
    std::vector<std::string> _lines;
    std::shared_ptr<Texture2D> _texture;
    std::uint64_t _paintedGeneration = 0;
    mutable Handle<LocalizationModel> _localizationModel;
    Subscriptions _subscriptions;
};

}  // namespace game
