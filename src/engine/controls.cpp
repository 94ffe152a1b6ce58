/*
 * Gives game code typed handles to the controls in the tree. A node is checked when it is turned
 * into a handle; after that, getters read the item behind it, and setters write to it, many of
 * them through Qt properties. Listeners for changes are appended to a list on the item. Animated
 * changes combine a control's own getter and setter into a tween.
 */
#include "engine/controls.h"

#include "engine/markup.h"
#include "engine/private/control_items.h"
#include "engine/private/picture_library.h"
#include "engine/private/stage.h"
#include "engine/private/text_item.h"
#include "engine/private/tween_task.h"

namespace engine {
namespace {

// Turns a node into a handle, or throws with the node's path if it is of another kind. Methods
// such as Text::get depend on this check, for they use the item without testing it for null.
template <class Control>
Control as(const Node& node, std::string_view kind) {
  if (!Control::fits(node)) fail("{} is not {}", node.path(), kind);
  return Control{node};
}

// Null if the item is of another class. Every `fits` below except Button's is this test alone.
template <class Item>
Item* itemOf(const Node& node) {
  return qobject_cast<Item*>(&node.item());
}

}  // namespace

Button Node::button() const { return as<Button>(*this, "a button"); }
Text Node::text() const { return as<Text>(*this, "a text"); }
Image Node::image() const { return as<Image>(*this, "an image"); }
Slider Node::slider() const { return as<Slider>(*this, "a slider"); }
Input Node::input() const { return as<Input>(*this, "an input field"); }
ScrollView Node::scrollView() const { return as<ScrollView>(*this, "a scroll view"); }
DropDown Node::dropDown() const { return as<DropDown>(*this, "a drop-down"); }
Button Node::button(std::string_view name) const { return descendant(name).button(); }
Text Node::text(std::string_view name) const { return descendant(name).text(); }
Image Node::image(std::string_view name) const { return descendant(name).image(); }

// Whatever is marked pressable counts as a button, not just a ButtonItem, so setLabel has to test
// for that class.
bool Button::fits(const Node& node) { return node.item().pressable; }
bool Button::enabled() const { return !item().disabled; }
// The item stores the opposite, hence the negation. Properties are found by name at run time: a
// misspelt one would compile and merely add a dynamic property.
void Button::setEnabled(bool enabled) const { item().setProperty("disabled", !enabled); }

void Button::setLabel(std::string_view label) const {
  setLook("label", std::string(label));
  if (auto* button = itemOf<ButtonItem>(*this))
    button->showLabel(QString::fromUtf8(label.data(), qsizetype(label.size())));
}

void Button::onClick(std::function<void()> listener) const {
  on(Touch::Click, [listener = std::move(listener)](const TouchEvent&) { listener(); });
}

// Replaces the click listeners the node has, while onClick adds to them.
void Button::setOnClick(std::function<void()> listener) const {
  removeListeners(Touch::Click);
  onClick(std::move(listener));
}

bool Text::fits(const Node& node) { return itemOf<TextItem>(node); }
std::string Text::get() const { return itemOf<TextItem>(*this)->text.toStdString(); }
void Text::set(std::string_view markup) const { item().setProperty("text", QString::fromUtf8(markup)); }
void Text::drawAhead(std::string_view markup) const {
  itemOf<TextItem>(*this)->drawAhead(QString::fromUtf8(markup), Stage::current().pixelsPerUnit());
}

void Text::forgetDrawnAhead() { forgetDrawingsAhead(); }

Color Text::color() const { return fromQt(itemOf<TextItem>(*this)->color); }
void Text::setColor(Color color) const { item().setProperty("color", toQt(color)); }
bool Text::hasGradient() const { return itemOf<TextItem>(*this)->gradientFrom.isValid(); }

void Text::setGradient(Color top, Color bottom) const {
  setLook("from", top);
  setLook("to", bottom);
}

// Counts the characters without their markup, so tags take no time to type. With 20 characters, a
// progress of 0.33 gives 6.6, rounded to a prefix of 7. Linear easing keeps the pace even.
Tween Text::typewrite(std::string markup, Seconds duration) const {
  // The handle and the markup are captured by value, because the tween runs on after this method
  // has returned.
  const auto reveal = [text = *this, markup, length = count(characters(withoutMarkup(markup)))](double progress) {
    text.set(markupPrefix(markup, toInt(std::round(progress * length))));
  };
  return animate(*this, duration, [reveal](bool) { return reveal; }).ease(Ease::Linear);
}

bool Image::fits(const Node& node) { return itemOf<ImageItem>(node); }
Picture Image::picture() const { return {itemOf<ImageItem>(*this)->source.toStdString()}; }
void Image::set(const Picture& picture) const { item().setProperty("source", QString::fromStdString(picture.path)); }
void Image::setOutlined(bool outlined) const { item().setProperty("outlined", outlined); }
Color Image::tint() const { return fromQt(itemOf<ImageItem>(*this)->tint); }
void Image::setTint(Color tint) const { item().setProperty("tint", toQt(tint)); }
float Image::fill() const { return itemOf<ImageItem>(*this)->fill; }

void Image::setFill(float fraction) const {
  // std::clamp would let "not a number" through, as comparisons with it are false, so that becomes
  // 0 first. A fraction of 1.5 becomes 1.
  item().setProperty("fill", std::isnan(fraction) ? 0.f : std::clamp(fraction, 0.f, 1.f));
}

Tween Image::tintTo(Color target, Seconds duration) const {
  // The getter and setter tell animateTo how to read and write the animated value; fillTo and
  // slideTo pass theirs in the same way.
  return animateTo(*this, target, duration, &Image::tint, &Image::setTint);
}

Tween Image::fillTo(float fraction, Seconds duration) const {
  return animateTo(*this, fraction, duration, &Image::fill, &Image::setFill);
}

bool Slider::fits(const Node& node) { return itemOf<SliderItem>(node); }
float Slider::value() const { return itemOf<SliderItem>(*this)->value; }
void Slider::set(float value) const { item().setProperty("value", value); }
float Slider::maximum() const { return itemOf<SliderItem>(*this)->maximum; }

// Listeners add up: a second one joins the first instead of replacing it. The other onChange
// methods and ScrollView::onMove work alike.
void Slider::onChange(std::function<void()> listener) const {
  itemOf<SliderItem>(*this)->changeListeners.push_back(std::move(listener));
}

Tween Slider::slideTo(float value, Seconds duration) const {
  return animateTo(*this, value, duration, &Slider::value, &Slider::set);
}

bool Input::fits(const Node& node) { return itemOf<InputItem>(node); }
std::string Input::get() const { return itemOf<InputItem>(*this)->text.toStdString(); }
void Input::set(std::string_view text) const { item().setProperty("text", QString::fromUtf8(text)); }

void Input::onChange(std::function<void()> listener) const {
  itemOf<InputItem>(*this)->changeListeners.push_back(std::move(listener));
}

// Looks at the window's focus, not at a particular input field, so any visible focused item that
// accepts an input method counts. Without a focused item the answer is no.
bool Input::typing() {
  const auto* focused = Stage::current().window().activeFocusItem();
  return focused && focused->isVisible() && focused->flags() & QQuickItem::ItemAcceptsInputMethod;
}

bool DropDown::fits(const Node& node) { return itemOf<ChoiceItem>(node); }
int DropDown::selected() const { return itemOf<ChoiceItem>(*this)->selected; }
void DropDown::setSelected(int index) const { itemOf<ChoiceItem>(*this)->setSelected(index); }

std::vector<std::string> DropDown::options() const {
  std::vector<std::string> all;
  for (const auto& option : itemOf<ChoiceItem>(*this)->options) all.push_back(option.toStdString());
  return all;
}

void DropDown::setOptions(const std::vector<std::string>& options) const {
  QStringList all;
  for (const auto& option : options) all.push_back(QString::fromStdString(option));
  // The whole list is handed over in one write, so the options it had are replaced, not extended.
  item().setProperty("options", all);
}

void DropDown::onChange(std::function<void()> listener) const {
  itemOf<ChoiceItem>(*this)->changeListeners.push_back(std::move(listener));
}

bool ScrollView::fits(const Node& node) { return itemOf<ScrollItem>(node); }
bool ScrollView::horizontal() const { return itemOf<ScrollItem>(*this)->horizontal; }
float ScrollView::offset() const { return itemOf<ScrollItem>(*this)->offset(); }
void ScrollView::setOffset(float offset) const { itemOf<ScrollItem>(*this)->setOffset(offset); }
// With a range of 400, a fraction of 0.25 scrolls to 100; fraction() is the reverse.
void ScrollView::setFraction(float fraction) const { setOffset(fraction * itemOf<ScrollItem>(*this)->range()); }

float ScrollView::fraction() const {
  const qreal range = itemOf<ScrollItem>(*this)->range();
  // Without a positive range there is nothing to divide by, and the view counts as being at its
  // start.
  return range > 0 ? offset() / range : 0;
}

float ScrollView::viewLength() const {
  const auto* scroll = itemOf<ScrollItem>(*this);
  return float(scroll->horizontal ? scroll->view->width() : scroll->view->height());
}

// For a holder without such a property Qt returns an invalid value, which toFloat turns into 0.
float ScrollView::spacing() const { return itemOf<ScrollItem>(*this)->childHolder()->property("spacing").toFloat(); }

// Makes room before and after the content by widening the holder's padding along the scroll
// direction. Calls replace each other instead of adding up: with a padding of 10 at the start, a
// reserve of 100 gives 110, and a later one of 50 gives 60.
void ScrollView::setReserve(float before, float after) const {
  auto* scroll = itemOf<ScrollItem>(*this);
  auto* holder = scroll->childHolder();
  const auto [start, end] =
      scroll->horizontal ? std::pair("leftPadding", "rightPadding") : std::pair("topPadding", "bottomPadding");
  // Remembers the holder's own padding on the first call, before the writes below change it.
  // Reading it again later would count the earlier reserve as part of it.
  if (!scroll->padding) scroll->padding = {holder->property(start).toReal(), holder->property(end).toReal()};
  holder->setProperty(start, scroll->padding->first + before);
  holder->setProperty(end, scroll->padding->second + after);
}

void ScrollView::onMove(std::function<void()> listener) const {
  itemOf<ScrollItem>(*this)->changeListeners.push_back(std::move(listener));
}

}  // namespace engine
