"""The company registries on loopback, for the CNPJ look-up tests. Prints "ready" once it listens.
usage: companyservices.py PORT

Each CNPJ plays one answer (the digits decide, whatever the punctuation):
  11222333000181 found            20654321000117 not found        30111222000142 service error
  40555666000120 slow (10 s)      50777888000141 fewer lines      60999000000179 a page, not lines
  70333444000124 empty body       80888777000173 huge body        90444555000115 found, every text longer
                                                                                  than the registers' columns

/busca/buscacnpj.aspx?cnpj=  the plain-text look-up: thirteen lines; the found company only when the CNPJ
                             comes with its punctuation
/receita/page                the revenue service's request page (a session cookie, the captcha's address)
/receita/captcha.png         the captcha picture (the text is ABC12)
/receita/valida              the query (POST cnpj, txtTexto_captcha_serpro_gov_br and the page's fields)
/receita-broken/page         a request page whose captcha is no picture
/api/cnpj/v1/<cnpj>          the open JSON registry"""
import json
import struct
import sys
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FOUND, NOT_FOUND, ERROR, SLOW = "11222333000181", "20654321000117", "30111222000142", "40555666000120"
FEWER, PAGE, EMPTY, HUGE = "50777888000141", "60999000000179", "70333444000124", "80888777000173"
LONG = "90444555000115"
CAPTCHA = "ABC12"

def png(width=60, height=20):
    raw = b"".join(b"\x00" + bytes([(x * 7 + y * 13) % 256 for x in range(width)]) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

PLAIN = ["OK", "", "FORNECEDORA  PANTANAL  LTDA", "15/03/2005", "RUA 14 DE JULHO", "1500", "SALA 2", "CENTRO",
         "CAMPO GRANDE", "MS", "79002-970", "", "PANTANAL"]

# Longer than every column of both registers; accented, so bytes and characters differ.
LONG_NAME = "COOPERATIVA DOS PRODUTORES RURAIS E AGROINDUSTRIAIS DO CONJUNTO HABITACIONAL JOSÉ BONIFÁCIO LTDA"
LONG_FANTASIA = "COOPERATIVA AGROINDUSTRIAL DO CONJUNTO HABITACIONAL JOSÉ BONIFÁCIO"
LONG_STREET = "DOUTOR PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA E SILVA DO BRASIL"
LONG_NUMBER = "1500 BLOCO B"
LONG_COMPLEMENT = "SALA 2 ANDAR 3 BLOCO B EDIFÍCIO CENTRO EMPRESARIAL JOSÉ BONIFÁCIO TORRE NORTE"
LONG_DISTRICT = "CONJUNTO HABITACIONAL JOSÉ BONIFÁCIO E ADJACÊNCIAS DA ZONA LESTE"
LONG_PLAIN = ["OK", "", LONG_NAME, "15/03/2005", "AVENIDA " + LONG_STREET, LONG_NUMBER, LONG_COMPLEMENT,
              LONG_DISTRICT, "CAMPO GRANDE", "MS", "79002-970", "", LONG_FANTASIA]
LONG_OPEN = {"cnpj": LONG, "razao_social": LONG_NAME, "nome_fantasia": LONG_FANTASIA,
             "descricao_tipo_de_logradouro": "AVENIDA", "logradouro": LONG_STREET, "numero": LONG_NUMBER,
             "complemento": LONG_COMPLEMENT, "bairro": LONG_DISTRICT, "cep": "79002970", "uf": "MS",
             "municipio": "CAMPO GRANDE", "codigo_municipio_ibge": 5002704, "data_inicio_atividade": "2005-03-15"}


def result_page(values):
    _, name, opened, street, number, complement, district, city, uf, cep, _, fantasia = values[1:]
    return f"""<html><body><table>
<tr><td><font face="Arial">NOME EMPRESARIAL</font><br><font><b>{name}</b></font></td></tr>
<tr><td><font>TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)</font><br><font><b>{fantasia}</b></font></td></tr>
<tr><td><font>DATA DE ABERTURA</font><br><font><b>{opened}</b></font></td></tr>
<tr><td><font> LOGRADOURO </font><br><font><b>{street}</b></font></td>
<td><font>NÚMERO</font><br><font><b>{number}</b></font></td>
<td><font>COMPLEMENTO</font><br><font><b>{complement}</b></font></td></tr>
<tr><td><font>CEP</font><br><font><b>{cep[:2]}.{cep[2:]}</b></font></td>
<td><font>BAIRRO/DISTRITO</font><br><font><b>{district}</b></font></td>
<td><font>MUNICÍPIO</font><br><font><b>{city}</b></font></td>
<td><font>UF</font><br><font><b>{uf}</b></font></td></tr>
</table></body></html>"""


RESULT = """<html><body><table>
<tr><td><font face="Arial">NOME EMPRESARIAL</font><br><font><b>FORNECEDORA  PANTANAL  LTDA</b></font></td></tr>
<tr><td><font>TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)</font><br><font><b>PANTANAL</b></font></td></tr>
<tr><td><font>DATA DE ABERTURA</font><br><font><b>15/03/2005</b></font></td></tr>
<tr><td><font>NÚMERO DE INSCRIÇÃO</font><br><font><b>11.222.333/0001-81</b></font></td></tr>
<tr><td><font> LOGRADOURO </font><br><font><b>RUA 14 DE JULHO</b></font></td>
<td><font>NÚMERO</font><br><font><b>1500</b></font></td>
<td><font>COMPLEMENTO</font><br><font><b>SALA 2</b></font></td></tr>
<tr><td><font>CEP</font><br><font><b>79.002-970</b></font></td>
<td><font>BAIRRO/DISTRITO</font><br><font><b>CENTRO</b></font></td>
<td><font>MUNICÍPIO</font><br><font><b>CAMPO GRANDE</b></font></td>
<td><font>UF</font><br><font><b>MS</b></font></td></tr>
</table></body></html>"""

OPEN = {"cnpj": FOUND, "razao_social": "FORNECEDORA PANTANAL LTDA", "nome_fantasia": "PANTANAL",
        "descricao_tipo_de_logradouro": "RUA", "logradouro": "14 DE JULHO", "numero": "1500", "complemento": "SALA 2",
        "bairro": "CENTRO", "cep": "79002970", "uf": "MS", "municipio": "C. GRANDE",
        "codigo_municipio_ibge": 5002704, "data_inicio_atividade": "2005-03-15"}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", kind="text/plain; charset=utf-8", headers=()):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", kind)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def common(self, digits):
        """The answers every service gives alike; True when one was given."""
        if digits == SLOW:
            time.sleep(10)
            self.answer(200, "OK")
        elif digits == ERROR:
            self.answer(500, "<html>erro</html>", "text/html")
        else:
            return False
        return True

    def plain(self, query):
        typed = query.get("cnpj", [""])[0]
        digits = "".join(c for c in typed if c.isdigit())
        if digits == ERROR:
            self.answer(403, "recusado")
        elif self.common(digits):
            pass
        elif digits == FEWER:
            self.answer(200, "\r\n".join(PLAIN[:5]))
        elif digits == PAGE:
            self.answer(200, "<!DOCTYPE html><html><body>Manutenção</body></html>", "text/html")
        elif digits == EMPTY:
            self.answer(200, b"")
        elif digits == HUGE:
            self.answer(200, "\r\n".join(PLAIN) + "\r\n" + "x" * (600 * 1024))
        elif digits == FOUND and typed == "11.222.333/0001-81":
            self.answer(200, "\r\n".join(PLAIN) + "\r\n")
        elif digits == LONG:
            self.answer(200, "\r\n".join(LONG_PLAIN) + "\r\n")
        else:
            self.answer(200, "\r\n".join(["CNPJ NÃO ENCONTRADO"] + [""] * 12))

    def receita_page(self, broken):
        picture = "/receita-broken/captcha.png" if broken else "captcha.png"
        page = (f'<html><body><form action="valida"><img border="0" id="imgCaptcha" src="{picture}">'
                '<input type="hidden" name="origem" value="comprovante">'
                '<input type="text" name="txtTexto_captcha_serpro_gov_br"></form></body></html>')
        self.answer(200, page, "text/html", [("Set-Cookie", "ASPSESSION=sessao1; Path=/")])

    def receita_query(self, form):
        if "ASPSESSION=sessao1" not in self.headers.get("Cookie", "") or form.get("origem") != ["comprovante"]:
            self.answer(200, "<html>Sessão expirada. Digite o captcha novamente.</html>", "text/html")
            return
        digits = form.get("cnpj", [""])[0]
        if self.common(digits):
            return
        if form.get("txtTexto_captcha_serpro_gov_br") != [CAPTCHA]:
            self.answer(200, "<html><body>Erro: texto da imagem (captcha) incorreto.</body></html>", "text/html")
        elif digits == FOUND:
            self.answer(200, RESULT.encode("latin-1", "xmlcharrefreplace"), "text/html; charset=iso-8859-1")
        elif digits == LONG:
            self.answer(200, result_page(LONG_PLAIN).encode("latin-1", "xmlcharrefreplace"),
                        "text/html; charset=iso-8859-1")
        else:
            self.answer(200, "<html>Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. "
                             "Verifique se o mesmo foi digitado corretamente.</html>", "text/html")

    def open_data(self, digits):
        if self.common(digits):
            return
        if digits in (FOUND, LONG):
            self.answer(200, json.dumps(OPEN if digits == FOUND else LONG_OPEN), "application/json")
        elif digits == PAGE:
            self.answer(200, "<html>Bad gateway</html>", "text/html")
        else:
            self.answer(404, json.dumps({"message": f"CNPJ {digits} não encontrado."}), "application/json")

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        if url.path == "/busca/buscacnpj.aspx":
            self.plain(query)
        elif url.path in ("/receita/page", "/receita-broken/page"):
            self.receita_page(url.path.startswith("/receita-broken"))
        elif url.path == "/receita/captcha.png":
            self.answer(200, png(), "image/png")
        elif url.path == "/receita-broken/captcha.png":
            self.answer(200, b"\x89PNG not really", "image/png")
        elif url.path.startswith("/api/cnpj/v1/"):
            self.open_data(url.path.rsplit("/", 1)[1])
        else:
            self.answer(404, "not found")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode("utf-8")
        if urllib.parse.urlsplit(self.path).path.endswith("/valida"):
            self.receita_query(urllib.parse.parse_qs(body, keep_blank_values=True))
        else:
            self.answer(404, "not found")


server = ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler)
server.daemon_threads = True
print("ready", flush=True)
server.serve_forever()
