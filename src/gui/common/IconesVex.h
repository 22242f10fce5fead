#pragma once
// The program's small pictures, drawn at run time so the tree carries no
// binary images: command glyphs, the frame's tiled background and its logo.
#include <QIcon>
#include <QImage>

namespace vex
{

enum class Glifo {
    Novo,
    Abrir,
    Fechar,
    Impressora,
    ImprimirBranco,
    ImprimirPreenchido,
    Verificar,
    Lista,
    Gravar,
    Transmitir,
    Pesquisar,
    Recibo,
    Sair,
    Resumo,
    Calculadora,
    Copia,
    Restaurar,
    Reparar,
    Importar,
    ImportarArquivo,
    Ajuda,
    Sobre,
    Disquete,
};

// A 32x32 (with 16x16 and 24x24 sizes) icon for glifo.
QIcon IconeVex(Glifo glifo);

// A small tile for the frame's background.
QImage LadrilhoFundo();

// The program's logo: dark drawing on white (it is AND-ed onto the background).
QImage LogoVex(const QString& titulo, const QString& subtitulo);

} // namespace vex
