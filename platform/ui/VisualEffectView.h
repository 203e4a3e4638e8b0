#pragma once

#include <memory>
#include <optional>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

struct BlurEffect {
    enum class Style { dark, light, regular };
    Style style = Style::regular;

    friend bool operator==(const BlurEffect&, const BlurEffect&) = default;
};

// Frosts what lies behind it. Without a compositor the frost is a translucent wash in the
// effect's colour (dark: black at 0.6; light and regular: white at 0.6 and 0.4), drawn over what
// is below; content goes into `contentView`, which follows the view's size.
class VisualEffectView : public View {
public:
    explicit VisualEffectView(std::optional<BlurEffect> effect, Rect frame = {});

    const std::optional<BlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<BlurEffect> effect) { effect_ = effect; }
    const std::shared_ptr<View>& contentView();

protected:
    void draw(cairo_t* context) const override;

private:
    std::optional<BlurEffect> effect_;
    std::shared_ptr<View> contentView_;
};

}  // namespace QuorvanePlatform
