#pragma once

// The path prefixes of the toolkit's unit and card templates.
class PrefabPathUtil {
public:
    PrefabPathUtil() = delete;

    static constexpr const char* UNIT_PREFIX = "Unit/Unit_";
    static constexpr const char* CARD_PREFIX = "Card/Card_";
    static constexpr const char* CARDPREVIEW_PREFIX = "Card/Preview/CardPreview_";
};
