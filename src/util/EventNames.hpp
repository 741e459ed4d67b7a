#pragma once

// The names of the events the bus carries. Only ON_AUDIO_VOLUME_CTRL is sent and listened to in the
// game; the others are kept so that the values stay those of the shared toolkit.
enum class EventNames {
    NONE = 0,
    ON_RAYCAST_SETITEM = 1,
    ON_RAYCAST_UNSETITEM = 2,
    ON_RAYCAST_RECALL_END = 3,
    ON_AUDIO_VOLUME_CTRL = 4,
    ON_NPC_UI_ONOFF = 5,
    ON_GROUP_MOVE_COMMAND = 6,
    ON_GROUP_MOVE_STOP = 7,
    ON_GROUP_DETECTED_TARGET = 8,
    ON_WEAPON_SWAP = 9,
    ON_BUILDITEM_SELECT = 10,
    ON_BUILDITEM_CANCEL = 11,
    ON_NPC_WAVE_START = 12,
    ON_NPC_DEATH = 13,
    ON_NPC_WAVE_END = 14,
    ON_GAMEOVER = 15,
    ON_TIME_COME_NIGHT = 16,
    ON_TIME_COME_DAYTIME = 17,
};
