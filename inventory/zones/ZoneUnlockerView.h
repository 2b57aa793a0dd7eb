#pragma once
// A zone's unlock board in the world. The unlock window opens while the player looks at a
// zone board, the view ray rests on this board itself, and the window's flag is up (looking
// at a board raises it, looking away lowers it; a tap on the board raises it again).
#include <memory>

#include "core/views/BaseInteractionView.h"
#include "engine/ui/EventHandlers.h"
#include "inventory/zones/ZoneUnlockView.h"
#include "inventory/zones/ZoneUnlockViewModel.h"

namespace game {

class LookAtModel;
class PlayerEventHandler;

class ZoneUnlockerView : public BaseInteractionView<ZoneUnlockView>, public IPointerClickHandler {
public:
    void SetData(std::shared_ptr<ZoneUnlockViewData> data) { Data = std::move(data); }
    const std::shared_ptr<ZoneUnlockViewData>& GetViewData() const { return Data; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnLookAtChanged();

protected:
    std::shared_ptr<IDataViewController> GetData() const override { return Data; }
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::ZoneUnlockConfig; }
    bool IsCanShow() const override;

private:
    ZoneUnlockViewModel* ViewModel() const;
    LookAtModel* LookAt() const;
    // The player looks at a zone board (look-at kind 4).
    bool LooksAtZoneBoard() const;
    // The view ray hits this board's own object.
    bool RayHitsThisBoard() const;

    std::shared_ptr<ZoneUnlockViewData> Data;
    mutable Handle<ZoneUnlockViewModel> _viewModel;
    mutable Handle<LookAtModel> _lookAtModel;
    mutable Handle<PlayerEventHandler> _playerEventHandler;
    Subscriptions _subscriptions;
};

}  // namespace game
