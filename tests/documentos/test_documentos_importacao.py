"""The documents of the questionnaire import, as the build leaves them beside the programs.

Run by ctest:  python3 test_documentos_importacao.py BIN_DIR DATA_DIR
The spreadsheet model is read back (it is a ZIP of XML parts): its header rows
must be the layouts' fields in position order; the manual must list every
position of both layouts.
"""

import csv
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
import zipfile

BIN = DADOS = None
NS = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
PLANILHA = 'ModelodePreenchimento_VEX-Completo e UL 2023.xlsx'
PDFS = ['VEX_Completo.pdf', 'Alteracoes_Leiaute_VEX_Completo_2023.pdf',
        'FAQ_Perguntas_Frequentes_VEX_Completo_2023.pdf']


def campos(tabela):
    with open(os.path.join(DADOS, 'reference', tabela + '.csv'), encoding='utf-8') as f:
        return [r['CAMPO'] for r in csv.DictReader(f)]


def coluna(ref):
    n = 0
    for c in re.match(r'[A-Z]+', ref).group(0):
        n = n * 26 + ord(c) - 64
    return n - 1


def linhas_das_folhas(caminho):
    """Every sheet as {name: {row number: [cell texts]}}."""
    with zipfile.ZipFile(caminho) as z:
        compartilhadas = []
        if 'xl/sharedStrings.xml' in z.namelist():
            raiz = ET.fromstring(z.read('xl/sharedStrings.xml'))
            for si in raiz.findall('m:si', NS):
                compartilhadas.append(''.join(t.text or '' for t in si.iter('{%s}t' % NS['m'])))
        livro = ET.fromstring(z.read('xl/workbook.xml'))
        nomes = [s.get('name') for s in livro.find('m:sheets', NS)]
        folhas = {}
        for i, nome in enumerate(nomes, start=1):
            raiz = ET.fromstring(z.read('xl/worksheets/sheet%d.xml' % i))
            linhas = {}
            for row in raiz.iter('{%s}row' % NS['m']):
                valores = {}
                for c in row.findall('m:c', NS):
                    if c.get('t') == 's':
                        texto = compartilhadas[int(c.find('m:v', NS).text)]
                    elif c.get('t') == 'inlineStr':
                        texto = ''.join(t.text or '' for t in c.iter('{%s}t' % NS['m']))
                    else:
                        v = c.find('m:v', NS)
                        texto = v.text if v is not None else ''
                    valores[coluna(c.get('r'))] = texto
                if valores:
                    linhas[int(row.get('r'))] = [valores.get(k, '') for k in range(max(valores) + 1)]
            folhas[nome] = linhas
        return folhas


class DocumentosImportacao(unittest.TestCase):
    def test_os_quatro_documentos_estao_ao_lado_dos_programas(self):
        for nome in PDFS + [PLANILHA]:
            caminho = os.path.join(BIN, nome)
            self.assertTrue(os.path.isfile(caminho), nome)
        for nome in PDFS:
            with open(os.path.join(BIN, nome), 'rb') as f:
                self.assertEqual(f.read(5), b'%PDF-', nome)

    def test_cabecalhos_da_planilha_sao_os_leiautes(self):
        folhas = linhas_das_folhas(os.path.join(BIN, PLANILHA))
        self.assertEqual(list(folhas), ['Empresa', 'UL'])
        self.assertEqual(folhas['Empresa'][1], campos('T_DEF_INF'))
        self.assertEqual(folhas['UL'][1], campos('T_DEF_INF_UL'))
        # The sample row starts with its record kind.
        self.assertEqual(folhas['Empresa'][2][0], '0')
        self.assertEqual(folhas['UL'][2][0], '1')

    @unittest.skipUnless(shutil.which('pdftotext'), 'pdftotext not installed')
    def test_manual_lista_cada_posicao(self):
        texto = subprocess.run(['pdftotext', '-layout', os.path.join(BIN, 'VEX_Completo.pdf'), '-'],
                               capture_output=True, check=True, text=True).stdout
        for tabela in ('T_DEF_INF', 'T_DEF_INF_UL'):
            for campo in campos(tabela):
                self.assertIn(campo, texto, '%s: %s' % (tabela, campo))
        self.assertIn('Exemplo de arquivo', texto)


if __name__ == '__main__':
    BIN, DADOS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
