// The frame step of the message loop: the first frame queues the title scene, later ones run the
// frame task list (RunFrame, engine/frame_step.h).
#pragma once

// 0, or -1 when the program must end.
int FrameStep();
int FirstFrame();
