#pragma once

// A resource kind, used as a plain index into the resource manager's folder names (0 "Prefabs",
// 1 "Textures", 2 "Sounds"); the toolkit names none of its values.
enum class ResourceType : int {};
