// CGdiObject: owns one GDI object handle and deletes it when destroyed or replaced.
// CBitmap: a CGdiObject that holds a bitmap.
#pragma once

#include <windows.h>

class CGdiObject {
public:
    CGdiObject() = default;
    explicit CGdiObject(HGDIOBJ object) : m_hObject(object) {}
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Takes ownership of `object` and deletes the handle held before; false (nothing changes)
    // when it is null or already the handle held.
    BOOL Attach(HGDIOBJ object);
    // Gives up the handle without deleting it.
    HGDIOBJ Detach();
    // Deletes the handle held, if any.
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;
};

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    explicit CBitmap(HBITMAP bitmap) : CGdiObject(bitmap) {}
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    int GetBitmap(BITMAP* description) const;
    // Replaces the bitmap held by bitmap `id` of the program's resources; false when there is none.
    BOOL LoadBitmap(UINT id);
};
