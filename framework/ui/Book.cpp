/*
 * Spreads one book position over the pages and draws the one that is turning. Interpolate stores
 * the position and gives each page its own share; Update later reads the stored position to raise
 * and tint the current page.
 */
#include "framework/ui/Book.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace framework {

std::vector<Page*> Book::Pages() const {
    std::vector<Page*> out;
    for (auto& p : _pages) out.push_back(p.Get());
    return out;
}

int Book::CurrentPageIndex() const {
    const int n = static_cast<int>(_pages.size());
    const int i = static_cast<int>(std::floor(_interpolate * static_cast<float>(n)));
    // With 4 pages, position 1 gives 4, clamped to 3. With no pages the upper bound stays 0, which
    // keeps the clamp range valid.
    return std::clamp(i, 0, std::max(0, n - 1));
}

float Book::CalcLocalInterpolate(int pageIndex, float globalInterpolate) const {
    const float p = InterpolatePerPage();
    const float hi = p * static_cast<float>(pageIndex + 1);
    const float lo = hi - p;
    // With 4 pages, position 0.625 gives page 2 (0.625 - 0.5) / 0.25 = 0.5, earlier pages 1 and
    // later pages 0.
    return (std::clamp(globalInterpolate, lo, hi) - lo) / p;
}

void Book::Interpolate(float t) {
    _interpolate = t;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        _pages[i]->Interpolate(CalcLocalInterpolate(static_cast<int>(i), t));
}

void Book::Update() {
    if (_pages.empty()) return;
    const int i = CurrentPageIndex();
    Page* page = _pages[static_cast<std::size_t>(i)].Get();
    page->transform()->SetAsLastSibling();
    const float v = engine::Mathf::Clamp01(CalcLocalInterpolate(i, _interpolate));
    page->SetBackImageColor(engine::Color::Lerp(_shadowColor, engine::Color::White(), v));
    page->SetFrontImageColor(engine::Color::White());
}

}  // namespace framework
