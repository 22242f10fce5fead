#pragma once
// Writes a file beside its target and renames it over the target only when
// complete, so a failure in the middle never leaves a half file nor destroys
// the file that was there. Unlike QSaveFile it does not force the data to
// disk: extraction output can always be extracted again, and a flush per
// file would cost more than the decompression itself.
#include <QIODevice>
#include <QString>
#include <QTemporaryFile>

namespace vex
{

class GravacaoAoLado
{
public:
    explicit GravacaoAoLado(const QString& alvo);
    // Opens the temporary file in the target's folder; false on failure.
    bool abre();
    // The device to write to. REQUIRES: abre() returned true.
    QIODevice& dispositivo() { return m_temp; }
    // Renames the complete file over the target; false on failure (the
    // temporary file is removed either way).
    bool confirma();

private:
    QString m_alvo;
    QTemporaryFile m_temp;
};

} // namespace vex
