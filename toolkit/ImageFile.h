// CxFile: the file that the image encoders write to; CxIOFile: one on a C runtime stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CxFile {
public:
    virtual ~CxFile() = default;
    virtual bool Close() = 0;
    virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
    // Returns the number of whole items written.
    virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual int32_t Tell() = 0;
    virtual int32_t Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual int32_t Error() = 0;
    // One byte through Write; true when it was written.
    virtual bool PutC(uint8_t c);
    virtual int32_t GetC() = 0;
};

// Wraps a stream it was given (and leaves it open) or one it opens itself (and closes).
class CxIOFile : public CxFile {
public:
    explicit CxIOFile(FILE* stream = nullptr) : m_stream(stream), m_closeFile(stream == nullptr) {}
    ~CxIOFile() override;
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Open(const char* path, const char* mode);
    bool Close() override;
    size_t Read(void* buffer, size_t size, size_t count) override;
    size_t Write(const void* buffer, size_t size, size_t count) override;
    bool Seek(int32_t offset, int origin) override;
    int32_t Tell() override;
    int32_t Size() override;
    bool Flush() override;
    bool Eof() override;
    int32_t Error() override;
    bool PutC(uint8_t c) override;
    int32_t GetC() override;

private:
    FILE* m_stream;
    bool m_closeFile;
};
