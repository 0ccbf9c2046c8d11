#include "screen/ScreenTemplates.h"

const ScreenTemplate* FindScreenTemplate(int id)
{
    for (const ScreenTemplate& entry : ScreenTemplates) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

int SamePixelsLeader(int id)
{
    for (const SamePixelsGroup& group : SamePixelsGroups) {
        for (int i = 0; i < group.count; ++i) {
            if (group.ids[i] == id)
                return group.ids[0];
        }
    }
    return id;
}
