#pragma once

#include "engagement/profile/profile_info.h"

namespace duskline {

class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// A piece of the profile menu that can be selected.
class SelectionUI : public Component {
public:
    bool IsSelected() const { return isSelected; }
    virtual void SetSelected(bool selected) { isSelected = selected; }
    void InputActive(bool active);

protected:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    virtual void OnButtonClick() {}

    Ref<UiImage> backgroundImage;

private:
    Ref<UiButton> button;
    bool isSelected = false;
};

/// A flag or a frame to choose.
class ProfileItem final : public SelectionUI {
public:
    Event<Ref<ProfileItem>> OnButtonClickEvent;
    ItemInfo info;

    void Setup(const ItemInfo& item);
    void UsedItem(bool active);

private:
    void Describe(Fields& fields) override;
    void OnButtonClick() override { OnButtonClickEvent.Raise(this); }

    Ref<UiImage> iconImage;
    Ref<SceneObject> usedImage;
};

/// The page of one type of item.
class TabMenu final : public SelectionUI {
public:
    Event<ItemInfo> OnItemClickEvent;
    ItemType type = ItemType::None;
    std::vector<Ref<ProfileItem>> items;

    void CreateItems(const std::vector<ItemInfo>& infos, const Asset<Template>& itemTemplate);
    /// Empty for an index that the page does not have.
    Ref<ProfileItem> GetProfileItem(int index) const;
    void UnselectedAllItem();
    void SetSelected(bool selected) override;

private:
    void Describe(Fields& fields) override;
    void OnItemButtonClick(Ref<ProfileItem> profileItem);

    Ref<UiGroup> canvasGroup;
    Ref<Transform> itemHolder;
};

namespace profile {

/// Opens the page of one type of item.
class TabButton final : public SelectionUI {
public:
    Event<ItemType> OnButtonClickEvent;
    ItemType type = ItemType::None;

    void Setup(ItemType itemType);
    void SetSelected(bool selected) override;

private:
    void Describe(Fields& fields) override;
    void OnButtonClick() override { OnButtonClickEvent.Raise(type); }

    Ref<UiText> nameText;
    Color selectedColor;
    Color unselectedColor;
};

}  // namespace profile

}  // namespace duskline
