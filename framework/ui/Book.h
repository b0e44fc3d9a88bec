#pragma once
// A picture book driven by one number: the global turn position from 0 (no page turned) to 1 (all
// turned). Page i turns while the position runs from i/n to (i+1)/n. Every frame the page being turned is
// drawn over the others and its back darkens from the shadow colour as it starts to turn.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/Page.h"

namespace framework {

class Book : public engine::Behaviour {
public:
    void AddPage(Page* page) { _pages.emplace_back(page); }
    void SetShadowColor(engine::Color color) { _shadowColor = color; }

    float CurrentInterpolate() const { return _interpolate; }
    std::vector<Page*> Pages() const;
    float InterpolatePerPage() const { return 1.f / static_cast<float>(_pages.size()); }
    // The integer part of (position * pages), clamped to the last page.
    int CurrentPageIndex() const;
    Page* GetCurrentPage() const { return _pages.at(static_cast<std::size_t>(CurrentPageIndex())).Get(); }

    void Interpolate(float t);
    float CalcLocalInterpolate(int pageIndex, float globalInterpolate) const;

    void Update() override;

private:
    float _interpolate = 0;
    std::vector<engine::Ref<Page>> _pages;
    engine::Color _shadowColor{0, 0, 0, 1};
};

}  // namespace framework
