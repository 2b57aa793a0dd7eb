/*
 * Show fills the labels from the zone data and then listens to the view's two buttons. A click
 * travels from the button through the view's event to a handler here, which buys through
 * ZonesModel or just lowers the shared flag in ZoneUnlockViewModel. The handlers do not hide the
 * window themselves; they leave that to whoever listens to the flag.
 */
#include "inventory/zones/ZoneUnlockViewController.h"

#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "core/audio/AudioSystem.h"

namespace game {
namespace {

void Play(AudioID id) {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(id);
}

}  // namespace

void ZoneUnlockView::SetBuyButtonInteractable(bool interactable) {
    if (Button* button = buyButton.Get()) button->SetInteractable(interactable);
}

void ZoneUnlockView::SetTextOf(const Handle<engine::Text>& field, std::string text) {
    engine::Text* label = field.Get();
    if (!label) return;
    // This size counts as the base only on the label's first call. Later calls find the remembered
    // one, since the label may by then be shrunk and would otherwise get smaller with each long
    // text and never grow back.
    float base = label->FontSize();
    bool known = false;
    for (const auto& [handle, size] : _baseFontSizes)
        if (handle.Get() == label) base = size, known = true;
    if (!known) _baseFontSizes.emplace_back(field, base);
    // The base size goes on before measuring, so the width read below belongs to the size that the
    // ratio scales.
    label->SetFontSize(base);
    label->SetText(std::move(text));
    const auto* rect = dynamic_cast<const RectTransform*>(&label->GetTransform());
    const float width = rect ? rect->Size().x : 0;
    const float wanted = label->PreferredWidth();
    // With base 40, width 300 and wanted 400 the font becomes 40 * 300 / 400 = 30. A label without
    // a RectTransform has width 0 here and keeps the base size.
    if (width > 0 && wanted > width) label->SetFontSize(base * width / wanted);
}

std::string ZoneUnlockViewController::Text(LocalizationKeyID key) const {
    return localizationModel ? localizationModel->GetString(key) : std::string(EnumName(key));
}

std::string ZoneUnlockViewController::ZoneName() const {
    if (!Data()) return {};
    // The zone's text key is named like the zone.
    const auto key = EnumParse<LocalizationKeyID>(EnumName(Data()->zoneID));
    // A zone with no matching text key shows its enum name instead of an empty title.
    return key ? Text(*key) : std::string(EnumName(Data()->zoneID));
}

std::string ZoneUnlockViewController::UnlockZoneDescriptionLable() const {
    return Text(LocalizationKeyID::unlockZoneDescription);
}

std::string ZoneUnlockViewController::UnlockZoneButtonLabel() const {
    return RichTextExtensions::AddCoinsIcon(Text(LocalizationKeyID::unlock), true);
}

void ZoneUnlockViewController::PresentData() {
    ZoneUnlockView* view = View();
    if (!view) return;
    view->SetZoneNameField(ZoneName());
    view->SetDescriptionField(UnlockZoneDescriptionLable());
    view->SetUnlockButtonField(UnlockZoneButtonLabel() + std::to_string(Data() ? Data()->price : 0));
}

void ZoneUnlockViewController::Show() {
    PresentData();
    // Clearing first keeps a second Show without a Hide between from subscribing the handlers
    // twice, which would try the purchase twice on one click.
    _subscriptions.Clear();
    if (ZoneUnlockView* view = View()) {
        _subscriptions.Add(view->OnUnlockButtonClick, [this] { OnUnlockButtonClickHandler(); });
        _subscriptions.Add(view->OnCloseButtonClick, [this] { OnCloseButtonClickHandler(); });
        view->PlayAnimation();
    }
}

void ZoneUnlockViewController::OnUnlockButtonClickHandler() {
    Play(AudioID::Click);
    // TryBuyZone runs the whole purchase, payment included, through the hook of ZonesController,
    // so no coins are taken here.
    if (!Data() || !zonesModel || !zonesModel->TryBuyZone(Data()->zoneID)) return;
    Play(AudioID::OpenZone);
    if (ViewModel) ViewModel->SetShow(false);
}

void ZoneUnlockViewController::OnCloseButtonClickHandler() {
    Play(AudioID::Click);
    if (ViewModel) ViewModel->SetShow(false);
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneUnlockView, OPERATION(game::ZoneUnlockView, UnlockButtonClick),
                   OPERATION(game::ZoneUnlockView, CloseButtonClick))
REGISTER_COMPONENT(game::ZoneUnlockViewController)
REGISTER_COMPONENT(game::ZoneUnlockViewModel)
