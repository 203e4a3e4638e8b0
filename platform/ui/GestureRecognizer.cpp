/*
 * Recognisers keep their gesture's location in window coordinates. setState stores each state but
 * runs the actions only for began, changed, ended and cancelled. The tap recogniser follows one
 * touch from its start point and fails once the touch strays more than 10 points along either
 * axis. The pan recogniser records a base point: its first move begins the gesture, later moves
 * change it, and an end or cancel is reported only if it began. Translation is the current
 * location minus the base.
 */
#include "platform/ui/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Event.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace QuorvanePlatform {
namespace {

// How far a tap may wander before it is no tap.
constexpr double tapTolerance = 10;

bool beyondTapTolerance(Point start, Point now) {
    // The larger of the two axis distances is used. For example, from (0,0), the point (8,10) is
    // still a tap, while (0,10.5) is not.
    return std::max(std::abs(now.x - start.x), std::abs(now.y - start.y)) > tapTolerance;
}

}  // namespace

Point GestureRecognizer::location(const View* view) const {
    auto own = view_.lock();
    auto host = own ? own->window() : nullptr;
    if (!view || !host) return location_;
    return host->convert(location_, *view).value_or(location_);
}

void GestureRecognizer::setState(State state) {
    state_ = state;
    // Possible and failed are recorded silently, so a failed tap reaches no target.
    if (state == State::possible || state == State::failed) return;
    // Held while the actions run: one of them may remove the recogniser from its view.
    auto keep = weak_from_this().lock();
    // The loop runs over a copy, so an action that adds another does not disturb it; the added
    // action first runs at the next change.
    for (const auto& action : std::vector(actions_)) action(*this);
}

void GestureRecognizer::simulate(State state, Point locationInWindow) {
    location_ = locationInWindow;
    setState(state);
}

void TapGestureRecognizer::touchesBegan(const Touch& touch) {
    // A second touch during tracking is ignored.
    if (tracking_) return;
    tracking_ = true;
    start_ = touch.locationInWindow();
    // Storing the start point makes location() meaningful from the first touch.
    setLocationInWindow(start_);
}

void TapGestureRecognizer::touchesMoved(const Touch& touch) {
    if (!tracking_) return;
    Point now = touch.locationInWindow();
    if (beyondTapTolerance(start_, now)) {
        // Clearing tracking makes later moves and the end of this touch do nothing.
        tracking_ = false;
        setState(State::failed);
    }
}

void TapGestureRecognizer::touchesEnded(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    Point now = touch.locationInWindow();
    if (beyondTapTolerance(start_, now)) {
        setState(State::failed);
        return;
    }
    setLocationInWindow(now);
    setState(State::ended);
}

// Unlike the pan recogniser, this one fails even when it tracks no touch.
void TapGestureRecognizer::touchesCancelled(const Touch&) {
    tracking_ = false;
    setState(State::failed);
}

Point PanGestureRecognizer::translation(const View*) const {
    Point now = locationInWindow();
    // With the base at (100,50) and the gesture at (130,40), the translation is (30,-10).
    return {now.x - base_.x, now.y - base_.y};
}

void PanGestureRecognizer::setTranslation(Point translation, const View*) {
    Point now = locationInWindow();
    // The base moves so that translation() now returns `translation`; passing (0,0) makes later
    // translations measure from here.
    base_ = {now.x - translation.x, now.y - translation.y};
}

void PanGestureRecognizer::touchesBegan(const Touch& touch) {
    if (tracking_) return;
    tracking_ = true;
    base_ = touch.locationInWindow();
    setLocationInWindow(base_);
}

void PanGestureRecognizer::touchesMoved(const Touch& touch) {
    if (!tracking_) return;
    setLocationInWindow(touch.locationInWindow());
    setState(state() == State::possible ? State::began : State::changed);
}

void PanGestureRecognizer::touchesEnded(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    // A touch that never moved ends silently, so a plain tap is not reported as a pan.
    if (state() == State::possible) return;
    setLocationInWindow(touch.locationInWindow());
    setState(State::ended);
}

void PanGestureRecognizer::touchesCancelled(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    if (state() == State::possible) return;
    setLocationInWindow(touch.locationInWindow());
    setState(State::cancelled);
}

void PanGestureRecognizer::simulateTranslation(State state, Point translation) {
    // At began, the base becomes the current location, so for example a location of (20,30) and a
    // later translation of (5,-5) put the gesture at (25,25).
    if (state == State::began) base_ = locationInWindow();
    simulate(state, {base_.x + translation.x, base_.y + translation.y});
}

}  // namespace QuorvanePlatform
