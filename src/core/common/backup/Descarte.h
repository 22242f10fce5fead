#pragma once
// A device that accepts every byte and keeps none: reading an archive entry
// through to its CRC check without writing it anywhere.
#include <QIODevice>

namespace vex
{

class Descarte : public QIODevice
{
public:
    qint64 escritos() const { return m_escritos; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        m_escritos += n;
        return n;
    }

private:
    qint64 m_escritos = 0;
};

} // namespace vex
