// Stand-in until game I's opening story is built: a new game goes straight on to the hero choice.
#include "game/base/hero_choice.h"
#include "game/base/opening_story.h"

i32 StartOpeningStory(i32 counter) { return QueueHeroChoice(counter); }
