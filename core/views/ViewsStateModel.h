#pragma once
// How many views of the Window and Popup layers are open, and whether the screen is blocked
// (a window or a popup is open). Views listed in _canShowOverViews never count.
#include <optional>
#include <vector>

#include "core/views/ViewID.h"

namespace game {

class ViewsStateModel : public Behaviour {
public:
    const std::vector<ViewID>& CanShowOverViews() const { return _canShowOverViews; }
    void SetCanShowOverViews(std::vector<ViewID> views) { _canShowOverViews = std::move(views); }

    int OpenWindowsCount() const { return _openWindowsCount; }
    int OpenPopupsCount() const { return _openPopupsCount; }
    bool ScreenIsBlocked() const { return _openWindowsCount > 0 || _openPopupsCount > 0; }
    bool WindowOrPopupOpened() const { return ScreenIsBlocked(); }
    bool WindowOpened() const { return _openWindowsCount > 0; }
    bool PopupOpened() const { return _openPopupsCount > 0; }

    // Stores the count, raises OnOpenWindowsChanged, then announces a change of the blocked state.
    void SetOpenWindowsCount(int count);
    // Stores the count and raises OnOpenPopupsChanged; a popup alone announces no blocked-state change.
    void SetOpenPopupsCount(int count);

    Event<> OnOpenWindowsChanged;
    Event<> OnOpenPopupsChanged;
    Event<> OnScreenIsBlockedChanged;

    FIELDS(ViewsStateModel, _canShowOverViews)

private:
    void CheckScreenIsBlocked();

    std::vector<ViewID> _canShowOverViews;
    int _openWindowsCount = 0;
    int _openPopupsCount = 0;
    std::optional<bool> _screenIsBlockedOldState;
};

}  // namespace game
