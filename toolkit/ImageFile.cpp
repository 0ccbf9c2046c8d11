#include "toolkit/ImageFile.h"

bool CxFile::PutC(uint8_t c)
{
    return Write(&c, 1, 1) == 1;
}

CxIOFile::~CxIOFile()
{
    Close();
}

bool CxIOFile::Open(const char* path, const char* mode)
{
    if (m_stream)
        return false;
    m_stream = std::fopen(path, mode);
    m_closeFile = true;
    return m_stream != nullptr;
}

// Closes only a stream that this object opened; the result says whether every byte reached
// the file.
bool CxIOFile::Close()
{
    if (!m_stream || !m_closeFile)
        return false;
    const bool closed = std::fclose(m_stream) == 0;
    m_stream = nullptr;
    return closed;
}

size_t CxIOFile::Read(void* buffer, size_t size, size_t count)
{
    return m_stream ? std::fread(buffer, size, count, m_stream) : 0;
}

size_t CxIOFile::Write(const void* buffer, size_t size, size_t count)
{
    return m_stream ? std::fwrite(buffer, size, count, m_stream) : 0;
}

bool CxIOFile::Seek(int32_t offset, int origin)
{
    return m_stream && std::fseek(m_stream, offset, origin) == 0;
}

int32_t CxIOFile::Tell()
{
    return m_stream ? static_cast<int32_t>(std::ftell(m_stream)) : -1;
}

int32_t CxIOFile::Size()
{
    if (!m_stream)
        return -1;
    const long position = std::ftell(m_stream);
    std::fseek(m_stream, 0, SEEK_END);
    const long size = std::ftell(m_stream);
    std::fseek(m_stream, position, SEEK_SET);
    return static_cast<int32_t>(size);
}

bool CxIOFile::Flush()
{
    return m_stream && std::fflush(m_stream) == 0;
}

bool CxIOFile::Eof()
{
    return !m_stream || std::feof(m_stream) != 0;
}

int32_t CxIOFile::Error()
{
    return m_stream ? std::ferror(m_stream) : -1;
}

bool CxIOFile::PutC(uint8_t c)
{
    return m_stream && std::fputc(c, m_stream) == c;
}

int32_t CxIOFile::GetC()
{
    return m_stream ? std::fgetc(m_stream) : EOF;
}
