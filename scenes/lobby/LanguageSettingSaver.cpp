/*
 * Subscribes on waking and looks up the progress anew at each change, so the handler keeps no
 * pointer.
 */
#include "scenes/lobby/LanguageSettingSaver.h"

#include "framework/localization/Localizer.h"
#include "progress/Progress.h"

namespace scenes {

void LanguageSettingSaver::Awake() {
    Own(framework::Localizer::OnChanged().Subscribe(
        [](framework::Languages language) { progress::Progress::Instance()->settings.language = language; }));
}

}  // namespace scenes
