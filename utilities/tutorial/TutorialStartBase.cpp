/*
 * Asks the manager for the named tutorial 0.2 seconds after Start; if there is no manager by then,
 * nothing starts and nothing retries.
 */
#include "utilities/tutorial/TutorialStartBase.h"

#include "utilities/tutorial/TutorialManagerBase.h"

namespace Utilities::Tutorial {

void TutorialStartBase::Start() { Invoke("StartTutorialNow", [this] { StartTutorialNow(); }, 0.2f); }

void TutorialStartBase::StartTutorialNow() {
    if (auto* manager = TutorialManagerBase::ins()) manager->StartTutorial(tutorialName);
}

} // namespace Utilities::Tutorial
