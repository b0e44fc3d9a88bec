/*
 * Assembles the object tree and wiring of a curling page, once per page, under a single book root.
 * Each page holds a front, a mask carrying the back with its shadow, and a second mask for the
 * shadow behind. The finished parts go to the page through Configure, and only then does the page
 * join the book. The objects' names matter as well, because callers find the parts by paths such
 * as Mask/Back/BackChild.
 */
#pragma once
// Builds a picture book of n pages on a canvas, as a scene builder would, for the book pager's tests and
// screenshots.
#include "framework/ui/Book.h"
#include "framework/ui/Page.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {

inline framework::Book* BuildBook(GameObject* parent, int pages, Vector2 pageSize = {400, 560}) {
    // Creation calls wait until the scope closes, so the book and its pages are fully wired when
    // those calls run.
    World::BuildScope scope;
    auto* root = GameObject::CreateWith<RectTransform>("Book", parent);
    RT(root)->SetSizeDelta(pageSize);
    auto* book = root->AddComponent<framework::Book>();
    for (int i = 0; i < pages; ++i) {
        auto rect = [](const std::string& name, GameObject* p, Vector2 size) {
            auto* go = GameObject::CreateWith<RectTransform>(name, p);
            RT(go)->SetSizeDelta(size);
            return go;
        };
        auto* pageGo = rect("Page" + std::to_string(i), root, pageSize);
        auto* front = rect("Front", pageGo, pageSize);
        auto* frontImage = front->AddComponent<Image>();
        // Green falls by 0.15 a page, so the fronts differ: 0.85 on page 0, 0.4 on page 3.
        frontImage->SetColor({0.9f, 0.85f - 0.15f * i, 0.6f, 1});
        auto* mask = rect("Mask", pageGo, {pageSize.x * 2, pageSize.y * 2});
        // The mask swings about the middle of its left edge.
        RT(mask)->SetPivot({0, 0.5f});
        auto* back = rect("Back", mask, pageSize);
        auto* backChild = rect("BackChild", back, pageSize);
        auto* backImage = backChild->AddComponent<Image>();
        auto* shadow = rect("Shadow", backChild, {40, pageSize.y});
        shadow->AddComponent<Image>()->SetColor({0, 0, 0, 0.3f});
        auto* shadowBackMask = rect("ShadowBackMask", pageGo, pageSize);
        auto* shadowBack = rect("ShadowBack", shadowBackMask, {60, pageSize.y});
        auto* shadowBackImage = shadowBack->AddComponent<Image>();
        auto* page = pageGo->AddComponent<framework::Page>();
        framework::Page::Parts parts;
        parts.page = RT(pageGo);
        parts.mask = RT(mask);
        parts.front = RT(front);
        parts.back = RT(back);
        parts.backChild = RT(backChild);
        parts.shadow = RT(shadow);
        parts.shadowBackMask = RT(shadowBackMask);
        parts.shadowBack = RT(shadowBack);
        parts.frontImage = frontImage;
        parts.backImage = backImage;
        parts.shadowBackImage = shadowBackImage;
        // Peaks at half a turn, which gives the back shadow its alpha of 0.6 there.
        page->Configure(parts, AnimationCurve{{0, 0}, {0.5f, 0.6f}, {1, 0}});
        book->AddPage(page);
    }
    return book;
}

}  // namespace uikit
