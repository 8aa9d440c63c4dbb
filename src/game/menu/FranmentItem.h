#pragma once
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Slider;
class Text;
}

// One row of the fragment shop: fragments of one kind and colour sold in fixed steps for coins
// or diamonds, with a slider and minus and plus buttons for the amount, and a grey cover while
// not even one step is affordable. References and the row's kind are set in the template.
class FranmentItem : public eng::Component {
public:
    // The row kinds: the hero colours, then the gun colours, green to red.
    enum class ObjType { TovikGreen, TovikBlue, TovikPurple, TovikOrange, TovikRed, GunGreen, GunBlue, GunPurple, GunOrange, GunRed };

    eng::Handle<eng::Text> CoinOrDiamondText;
    eng::Handle<eng::Text> CountText;
    eng::Handle<eng::GameObject> ReduceBtn;
    eng::Handle<eng::GameObject> AddBtn;
    eng::Handle<eng::Slider> SliderObj;
    eng::Handle<eng::GameObject> BuyBtn;
    eng::Handle<eng::GameObject> GreyBtn;
    ObjType status = ObjType::TovikGreen;

    // Fragments to buy, the step and the price of one step.
    int count = 1;
    int minCount = 1;
    int price = 1;

    // Step, price, amount and grey cover afresh (every opening of the shop).
    void FreshFranmentItem();
    void ClickReduceBtn();
    void ClickAddBtn();
    void ClickBuyBtn();
    // The slider's value changed.
    void MoveSlider(float value);

private:
    void Awake() override;
    void OnDestroy() override;
    void WriteTexts();

    bool m_listening = false;
};

template <>
struct eng::EnumNames<FranmentItem::ObjType> {
    using T = FranmentItem::ObjType;
    static constexpr bool defined = true;
    static constexpr std::array<std::pair<T, const char*>, 10> names{{
        {T::TovikGreen, "TovikGreen"},
        {T::TovikBlue, "TovikBlue"},
        {T::TovikPurple, "TovikPurple"},
        {T::TovikOrange, "TovikOrange"},
        {T::TovikRed, "TovikRed"},
        {T::GunGreen, "GunGreen"},
        {T::GunBlue, "GunBlue"},
        {T::GunPurple, "GunPurple"},
        {T::GunOrange, "GunOrange"},
        {T::GunRed, "GunRed"},
    }};
};
