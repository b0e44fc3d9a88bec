/*
 * Drives the game's UI from a script as a player would: it finds an object by path, works out a
 * screen point where it can be seen, queues input there and runs frames so that the world handles
 * it. Visibility is judged on the shared UIGraph, which Check rebuilds for the current state
 * before CheckBuilt reads it. Actions on an object that is missing or cannot be seen throw
 * AutomationError with the reason, while WhyNotVisible returns that reason as text. DumpTree
 * writes the whole graph as JSON, using the same visibility test.
 */
#include "engine/automation/UIDriver.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"

namespace engine {
namespace {
std::string TypeName(const Component& c) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                             std::free);
    std::string n = status == 0 && d ? d.get() : typeid(c).name();
    // Keeps what follows the last scope mark: engine::Text becomes Text.
    if (auto pos = n.rfind("::"); pos != std::string::npos) n = n.substr(pos + 2);
    return n;
}

std::string Json(std::string_view s) {
    std::string out = "\"";
    // Read as unsigned, so the bytes of UTF-8 characters are 0x80 or more and pass through
    // unchanged; as negative chars they would fall under the control character test below.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string Num(float v) {
    return GeneralText(v);
}

// The object's own text comes first, then one among its children, so the path of a button can be
// used to read its label.
Text* TextOf(GameObject* go) {
    if (auto* t = go->GetComponent<Text>()) return t;
    return go->GetComponentInChildren<Text>();
}
}  // namespace

GameObject* UIDriver::TryFind(std::string_view path) const { return GameObject::Find(path); }

GameObject* UIDriver::Find(std::string_view path) const {
    if (auto* go = TryFind(path)) return go;
    throw AutomationError("No active object at '" + std::string(path) + "'");
}

UIDriver::Visibility UIDriver::Check(GameObject* go) const {
    if (!go) return {"not found", {}};
    if (!go->activeInHierarchy()) return {"inactive", {}};
    // The graph must match the current state of the world, as CheckBuilt only reads it.
    UIGraph::Shared().Build(_world);
    return CheckBuilt(go);
}

// Needs a graph that has already been built. The tests run in order and the first that fails gives
// the reason; an empty reason means visible, with the point to touch.
UIDriver::Visibility UIDriver::CheckBuilt(GameObject* go) const {
    const auto& graph = UIGraph::Shared();
    const int index = graph.IndexOf(go);
    if (index < 0) return {"not under an enabled canvas", {}};
    const auto& e = graph.elements()[static_cast<std::size_t>(index)];
    if (e.alpha <= 0) return {"transparent (its canvas group alpha is 0)", {}};
    // Only the part on the screen counts. On an 800 by 600 screen, an object at x 700, y 100 with
    // width 200 and height 50 keeps x 700 to 800, so its point is (750, 125).
    Rect area = Intersect(TransformedBounds(e.world, e.localRect),
                          {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (area.width <= 0 || area.height <= 0) return {"off the screen", {}};
    if (e.clipped) {
        area = Intersect(area, e.clip);
        if (area.width <= 0 || area.height <= 0) return {"clipped by a mask", {}};
    }
    const Vector2 point = area.center();
    const int top = graph.Raycast(point);
    // A hit on a relative is not a cover: a label inside a button may take the hit for the button,
    // and a button for its label. A raycast that hits nothing also leaves the object visible. Only
    // this one point is tested, so an object covered at its centre counts as covered even if its
    // edges show.
    if (top >= 0 && !graph.IsDescendant(top, index) && !graph.IsDescendant(index, top)) {
        auto* cover = graph.elements()[static_cast<std::size_t>(top)].rect->gameObject();
        return {"covered by '" + cover->Path() + "'", point};
    }
    return {"", point};
}

std::string UIDriver::WhyNotVisible(std::string_view path) const { return Check(TryFind(path)).reason; }

Vector2 UIDriver::ScreenPointOf(std::string_view path) const { return ScreenPointOf(Find(path)); }

Vector2 UIDriver::ScreenPointOf(GameObject* go) const {
    auto v = Check(go);
    // A null object arrives here as "not found", so the message must not ask it for its path.
    if (!v.reason.empty())
        throw AutomationError("'" + (go ? go->Path() : std::string("none")) + "' cannot be seen: " + v.reason);
    return v.point;
}

std::string UIDriver::WhyNotVisible(GameObject* go) const { return Check(go).reason; }

void UIDriver::Tap(std::string_view path) { Tap(ScreenPointOf(path)); }

void UIDriver::Tap(GameObject* go) { Tap(ScreenPointOf(go)); }

// Press and release go into separate frames, so that the game sees the finger down for one frame
// before it lifts. Raw points are not checked for visibility; the overloads above do that first.
void UIDriver::Tap(Vector2 p) {
    Input::QueueTouch(0, TouchPhase::Began, p);
    _world.RunFrame();
    Input::QueueTouch(0, TouchPhase::Ended, p);
    _world.RunFrame();
}

void UIDriver::Drag(std::string_view fromPath, std::string_view toPath, int steps) {
    // The start must be visible, as the finger goes down there. The target only has to be in the
    // graph: it may be covered, clipped or off the screen, and the drag ends at the centre of its
    // full bounds.
    const Vector2 from = ScreenPointOf(fromPath);
    auto* target = Find(toPath);
    Canvas::ForceUpdateCanvases();
    const auto* e = UIGraph::Shared().Find(target);
    if (!e) throw AutomationError("'" + std::string(toPath) + "' is not under an enabled canvas");
    Drag(from, TransformedBounds(e->world, e->localRect).center(), steps);
}

void UIDriver::Drag(Vector2 from, Vector2 to, int steps) {
    // At least one move is made, which also avoids a division by zero below.
    steps = std::max(1, steps);
    Input::QueueTouch(0, TouchPhase::Began, from);
    _world.RunFrame();
    // The moves are evenly spaced and the last lands exactly on the end: from x 0 to 100 in 4
    // steps they are 25, 50, 75 and 100. With the press and the release, a drag takes steps + 2
    // frames.
    for (int i = 1; i <= steps; ++i) {
        Input::QueueTouch(0, TouchPhase::Moved,
                          Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        _world.RunFrame();
    }
    Input::QueueTouch(0, TouchPhase::Ended, to);
    _world.RunFrame();
}

void UIDriver::Type(std::string_view text) {
    Input::QueueText(text);
    _world.RunFrame();
}

void UIDriver::Type(std::string_view fieldPath, std::string_view text) {
    // The tap runs its two frames before the text is queued, so the field can react to it first.
    // If the field cannot be seen, the tap throws and nothing is typed.
    Tap(fieldPath);
    Type(text);
}

void UIDriver::PressKey(KeyCode key) {
    Input::QueueKey(key, true);
    _world.RunFrame();
    Input::QueueKey(key, false);
    _world.RunFrame();
}

void UIDriver::WaitFrames(int frames) { _world.RunFrames(frames); }
void UIDriver::WaitSeconds(double seconds) { _world.RunSeconds(seconds); }

bool UIDriver::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Unscaled: a paused game (time scale 0) must not keep the wait going for ever.
    const double end = Time::unscaledTime() + maxSeconds;
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts. With maxSeconds 0 it is tested once. A
    // request to quit also ends the wait.
    while (!condition()) {
        if (Time::unscaledTime() >= end || _world.QuitRequested()) return false;
        _world.RunFrame();
    }
    return true;
}

bool UIDriver::WaitForVisible(std::string_view path, double maxSeconds) {
    return WaitUntil([&] { return IsActiveAndVisible(path); }, maxSeconds);
}

std::string UIDriver::ReadText(std::string_view path) const {
    // Visibility is not required here, so text that is covered or off the screen can be read too.
    auto* t = TextOf(Find(path));
    if (!t) throw AutomationError("No text at '" + std::string(path) + "'");
    return t->plainText();
}

std::string UIDriver::DumpTree() const {
    auto& graph = UIGraph::Shared();
    graph.Build(_world);
    const auto& els = graph.elements();
    std::vector<std::vector<int>> children(els.size());
    std::vector<int> roots;
    // The graph is a flat list with parent indices; this turns it into child lists, with a
    // negative parent marking a root. Siblings keep the order of the list.
    for (std::size_t i = 0; i < els.size(); ++i)
        (els[i].parent < 0 ? roots : children[static_cast<std::size_t>(els[i].parent)])
            .push_back(static_cast<int>(i));
    std::string out;
    // A std::function, because the lambda calls itself for the children. Every call appends to the
    // shared out, so an object's text encloses that of its children.
    std::function<void(int)> node = [&](int i) {
        const auto& e = els[static_cast<std::size_t>(i)];
        GameObject* go = e.rect->gameObject();
        const Rect r = TransformedBounds(e.world, e.localRect);
        out += "{\"name\":" + Json(go->name()) + ",\"path\":" + Json(go->Path()) + ",\"rect\":[" + Num(r.x) +
               "," + Num(r.y) + "," + Num(r.width) + "," + Num(r.height) + "],\"components\":[";
        bool first = true;
        for (auto& c : go->Components()) {
            // The transform is left out, as its rectangle is already written above.
            if (c.get() == go->transform()) continue;
            if (!first) out += ',';
            out += Json(TypeName(*c));
            first = false;
        }
        out += "]";
        // Only the object's own text is given, unlike ReadText, which also looks among the
        // children. The text and interactable keys are absent when there is no such component.
        if (auto* t = go->GetComponent<Text>()) out += ",\"text\":" + Json(t->plainText());
        if (auto* s = go->GetComponent<Selectable>())
            out += std::string(",\"interactable\":") + (s->IsInteractable() ? "true" : "false");
        // CheckBuilt rather than Check, which would rebuild the graph for every object while els
        // and e still refer to its elements.
        out += std::string(",\"visible\":") + (CheckBuilt(go).reason.empty() ? "true" : "false") +
               ",\"children\":[";
        for (std::size_t k = 0; k < children[static_cast<std::size_t>(i)].size(); ++k) {
            if (k) out += ",";
            node(children[static_cast<std::size_t>(i)][k]);
        }
        out += "]}";
    };
    out = "";
    std::string body;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // Each root is written into an emptied out and then added to body, with commas only
        // between roots.
        out.clear();
        node(roots[k]);
        body += (k ? "," : "") + out;
    }
    return "{\"screen\":[" + std::to_string(Screen::width()) + "," + std::to_string(Screen::height()) +
           "],\"objects\":[" + body + "]}";
}

bool UIDriver::Screenshot(const std::string& file) {
    // A missing renderer is logged and gives false; unlike a failed lookup, it does not throw.
    if (!_renderer) {
        Log::Error("Screenshot needs a renderer: " + file);
        return false;
    }
    return _renderer->SaveScreenshot(file);
}

}  // namespace engine
