#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/ViewImage.h"

namespace QuorvanePlatform {

// How a button lays out its content, as a record.
struct ButtonConfiguration {
    enum class Style { plain, tinted, filled, gray };

    Style style = Style::plain;
    double imagePadding = 0;
    std::optional<ViewColor> baseForegroundColor;
    std::optional<ViewColor> baseBackgroundColor;

    static ButtonConfiguration plain() { return {}; }

    friend bool operator==(const ButtonConfiguration&, const ButtonConfiguration&) = default;
};

// A control that shows a title and an image per state. A state without its own title, title
// colour or image shows the normal state's. An image is drawn centred (aspect fit) with the title
// beside it; symbols take the tint colour, and an unset title colour is the tint colour.
class Button : public Control {
public:
    using Control::Control;

    void setTitle(std::optional<std::string> title, ControlState state);
    std::optional<std::string> title(ControlState state) const;
    void setTitleColor(std::optional<ViewColor> color, ControlState state);
    std::optional<ViewColor> titleColor(ControlState state) const;
    void setImage(std::optional<ViewImage> image, ControlState state);
    std::optional<ViewImage> image(ControlState state) const;

    std::optional<std::string> currentTitle() const { return title(state()); }
    ViewColor currentTitleColor() const;
    std::optional<ViewImage> currentImage() const { return image(state()); }

    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(Font font) { titleFont_ = font; }

    const std::optional<ButtonConfiguration>& configuration() const { return configuration_; }
    void setConfiguration(std::optional<ButtonConfiguration> configuration) { configuration_ = configuration; }

    // The image and the title side by side.
    Size sizeThatFits(Size size) const override;

protected:
    void draw(cairo_t* context) const override;

private:
    template <typename T>
    static std::optional<T> lookUp(const std::map<ControlState, std::optional<T>>& values, ControlState state);

    std::map<ControlState, std::optional<std::string>> titles_;
    std::map<ControlState, std::optional<ViewColor>> titleColors_;
    std::map<ControlState, std::optional<ViewImage>> images_;
    Font titleFont_ = Font::systemFont(15);
    std::optional<ButtonConfiguration> configuration_;
};

}  // namespace QuorvanePlatform
