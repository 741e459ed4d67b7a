#pragma once

// The key of a pool of the resource manager; the toolkit names none of its values.
enum class ResourcePoolType : int {};
