/*
 * Identifies resources by integer value, with DETECTOR at 0.
 */
#pragma once

enum class ResourceID : int { DETECTOR = 0 };
