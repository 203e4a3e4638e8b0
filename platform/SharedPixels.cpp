/*
 * Wraps pixels it does not own in a Cairo image surface and attaches a copy of owner to the
 * surface as user data, so destroying the surface releases that reference.
 */
#include "platform/SharedPixels.h"

namespace QuorvanePlatform {

cairo_surface_t* surfaceOverSharedPixels(const unsigned char* pixels, cairo_format_t format, int width, int height,
                                         int stride, std::shared_ptr<const void> owner) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels), format, width, height, stride);
    // Only the address of this static serves as the key.
    static cairo_user_data_key_t kept;
    using Owner = std::shared_ptr<const void>;
    auto* held = new Owner(std::move(owner));
    // When attaching fails Cairo keeps no destroy callback, so the copy is deleted here.
    if (cairo_surface_set_user_data(surface, &kept, held, [](void* owner) { delete static_cast<Owner*>(owner); }) !=
        CAIRO_STATUS_SUCCESS) {
        delete held;
    }
    return surface;
}

}  // namespace QuorvanePlatform
