#include "framework/CGdiObject_win.h"

#include "framework/CWinApp_win.h"

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object || object == m_hObject)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

int CBitmap::GetBitmap(BITMAP* description) const
{
    return m_hObject ? ::GetObjectA(m_hObject, sizeof(BITMAP), description) : 0;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    DeleteObject();
    return Attach(LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}
