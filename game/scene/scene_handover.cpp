/*
 * Defines the one handover record the scenes share, zeroed by its member defaults.
 */
#include "game/scene/scene_handover.h"

SceneHandover g_sceneHandover;
