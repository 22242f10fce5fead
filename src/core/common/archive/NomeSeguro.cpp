/*
 * Checks names and relative paths taken from archives before anything is written. nomeSimples
 * judges one part, partesCaminhoSeguras splits a stored folder and checks each part, and
 * destinoDentro joins the parts to the chosen folder and rejects a result that lands outside it
 * once existing links are resolved.
 */
#include "core/common/archive/NomeSeguro.h"

#include <QDir>
#include <QFileInfo>

namespace vex
{

bool nomeSimples(const QString& nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return false;
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'/' || u == u'\\' || u == u':')
            return false;
    }
    return true;
}

bool partesCaminhoSeguras(const QString& caminho, QStringList& partes)
{
    partes.clear();
    QString normal = caminho;
    // Backslashes become slashes first, so "\dir\sub\" and "dir/sub/" split the same way; a drive
    // such as "C:" then fails nomeSimples through its colon.
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& p : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!nomeSimples(p))
            return false;
        partes << p;
    }
    return true;
}

namespace
{

// The deepest existing ancestor, resolved, followed by the missing rest, so a
// link inside pasta that points elsewhere is seen for what it is.
QString resolve(const QString& caminho)
{
    QString existente = QDir::cleanPath(caminho);
    QString resto;
    while (!QFileInfo::exists(existente)) {
        const qsizetype barra = existente.lastIndexOf(QLatin1Char('/'));
        // When nothing up to the first component exists, there is no ancestor to resolve, so the
        // cleaned path is returned unchanged.
        if (barra <= 0)
            return QDir::cleanPath(caminho);
        resto = existente.mid(barra) + resto;
        existente = existente.left(barra);
    }
    return QDir::cleanPath(QFileInfo(existente).canonicalFilePath() + resto);
}

} // namespace

QString destinoDentro(const QString& pasta, const QString& relativo)
{
    QStringList partes;
    if (pasta.isEmpty() || !partesCaminhoSeguras(relativo, partes) || partes.isEmpty())
        return {};
    const QString base = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    const QString alvo = base + QLatin1Char('/') + partes.join(QLatin1Char('/'));
    const QString baseReal = resolve(base);
    const QString alvoReal = resolve(alvo);
    // The added slash keeps a sibling such as /base2 from passing as inside /base; when the base
    // resolves to the root, every path counts as inside.
    if (!alvoReal.startsWith(baseReal + QLatin1Char('/')) && !(baseReal == QLatin1String("/")))
        return {};
    return alvo;
}

} // namespace vex
