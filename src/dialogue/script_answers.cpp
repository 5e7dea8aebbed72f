/*
 * Each call uses up one queued choice, taken from the front.
 */
#include "dialogue/script_answers.h"

namespace lettrova {

int TakeQueuedChoice() {
    if (ChoiceQueue.empty())
        return 0;
    const int choice = ChoiceQueue.front();
    ChoiceQueue.pop_front();
    return choice;
}

}  // namespace lettrova
