#pragma once

// The side a curtain comes from or leaves to; the value is the sign of the off-board x position.
enum class CurtainDirection { LEFT = -1, RIGHT = 1 };
