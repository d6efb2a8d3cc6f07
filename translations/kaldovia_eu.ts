<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es">
<context>
    <name>AlumnoEnClase</name>
    <message>
        <source>Escribe tu nombre y tu grupo: tus comprobaciones se guardarán con ellos en la carpeta de la clase, para que las vea tu profesor.</source>
        <translation>Idatzi zure izena eta taldea: zure egiaztapenak haiekin gordeko dira klaseko karpetan, irakasleak ikus ditzan.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <source>Grupo (por ejemplo, 2.º B):</source>
        <translation>Taldea (adibidez, 2. B):</translation>
    </message>
    <message>
        <source>EL NOMBRE Y EL GRUPO DEBEN TENER DE 1 A %1 LETRAS, SIN PUNTO AL FINAL NI LOS SIGNOS \ / : * ? &quot; &lt; &gt; |; EL GRUPO, SIN PARÉNTESIS</source>
        <translation>IZENAK ETA TALDEAK 1 ETA %1 LETRA ARTEAN IZAN BEHAR DITUZTE, AMAIERAN PUNTURIK ETA \ / : * ? &quot; &lt; &gt; | IKURRIK GABE; TALDEAK, PARENTESIRIK GABE</translation>
    </message>
    <message>
        <source>TU NOMBRE SE USARÁ EN ESTA SESIÓN, PERO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES</source>
        <translation>ZURE IZENA SAIO HONETAN ERABILIKO DA, BAINA EZIN IZANGO DA GOGORATU: EZIN DIRA EZARPENAK GORDE</translation>
    </message>
    <message>
        <source>ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS: NO SE PUEDE ESCRIBIR %1. LAS ANTERIORES SIGUEN GUARDADAS</source>
        <translation>EGIAZTAPEN HAU EZ DA ZURE EMAITZETAN GORDE: EZIN DA %1 IDATZI. AURREKOAK GORDETA DAUDE ORAINDIK</translation>
    </message>
    <message>
        <source>TUS RESULTADOS NO SE PUEDEN LEER EN %1; ESTOS SON LOS DE ESTA SESIÓN</source>
        <translation>ZURE EMAITZAK EZIN DIRA IRAKURRI HEMEN: %1; HAUEK DIRA SAIO HONETAKOAK</translation>
    </message>
    <message>
        <source>Pieza al azar (nivel %1, n.º %2)</source>
        <translation>Ausazko pieza (%1. maila, %2. zk.)</translation>
    </message>
    <message>
        <source>PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES</source>
        <translation>ARIKETA BAT ENTREGATZEKO NOR ZAREN ESAN BEHAR DUZU</translation>
    </message>
    <message>
        <source>YA ENTREGASTE «%1». ¿DESEAS SUSTITUIR AQUELLA ENTREGA POR ESTE DIBUJO?</source>
        <translation>«%1» ENTREGATU ZENUEN JADA. ENTREGA HURA MARRAZKI HONEKIN ORDEZTU NAHI DUZU?</translation>
    </message>
    <message>
        <source>«%1» NO SE HA ENTREGADO: NO SE PUEDE ESCRIBIR %2. LO QUE YA ESTABA ENTREGADO SIGUE COMO ESTABA</source>
        <translation>«%1» EZ DA ENTREGATU: EZIN DA %2 IDATZI. LEHENAGO ENTREGATUTAKOA ZEGOEN BEZALA DAGO</translation>
    </message>
    <message>
        <source>«%1» ENTREGADO</source>
        <translation>«%1» ENTREGATUTA</translation>
    </message>
</context>
<context>
    <name>ColumnaComandos</name>
    <message>
        <source>Cargar</source>
        <translation>Kargatu</translation>
    </message>
    <message>
        <source>Guardar Fichero</source>
        <translation>Gorde Fitxategia</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Ezabatu fitxategia</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Cargar vistas</source>
        <translation>Kargatu bistak</translation>
    </message>
    <message>
        <source>Cargar alzado</source>
        <translation>Kargatu altxaera</translation>
    </message>
    <message>
        <source>Cargar planta</source>
        <translation>Kargatu oinplanoa</translation>
    </message>
    <message>
        <source>Cargar perfil</source>
        <translation>Kargatu profila</translation>
    </message>
    <message>
        <source>Cargar perspectiva</source>
        <translation>Kargatu perspektiba</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Egiaztatu</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Nueva pieza</source>
        <translation>Pieza berria</translation>
    </message>
    <message>
        <source>Compara el dibujo con la solución del ejercicio</source>
        <translation>Marrazkia ariketaren ebazpenarekin alderatzen du</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Marrazki osoa ezabatzen du</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Ezabatu dena</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Entregatu</translation>
    </message>
    <message>
        <source>Entrega al profesor el dibujo del ejercicio de la lista tal como está</source>
        <translation>Zerrendako ariketaren marrazkia irakasleari entregatzen dio dagoen bezala</translation>
    </message>
</context>
<context>
    <name>ColumnaFicheros</name>
    <message>
        <source>Ejercicio anterior</source>
        <translation>Aurreko ariketa</translation>
    </message>
    <message>
        <source>Ejercicio siguiente</source>
        <translation>Hurrengo ariketa</translation>
    </message>
    <message>
        <source>Lista de ejercicios</source>
        <translation>Ariketa-zerrenda</translation>
    </message>
    <message>
        <source>Escriba o elija el nombre del ejercicio</source>
        <translation>Idatzi edo aukeratu ariketaren izena</translation>
    </message>
</context>
<context>
    <name>CursorRejilla</name>
    <message>
        <source>auxiliar oculta</source>
        <translation>laguntzaile ezkutua</translation>
    </message>
    <message>
        <source>continua</source>
        <translation>jarraitua</translation>
    </message>
    <message>
        <source>discontinua</source>
        <translation>etena</translation>
    </message>
    <message>
        <source>auxiliar de puntos</source>
        <translation>puntuzko laguntzailea</translation>
    </message>
    <message>
        <source>segmentos dibujados: %1</source>
        <translation>marraztutako segmentuak: %1</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segmentua</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspektiba</translation>
    </message>
    <message>
        <source>%1 %2 de %3</source>
        <translation>%1 %2 (%3 guztira)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader reads, as &quot;Alzado, Segmento 3 de 24&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Pregunta</source>
        <translation>Galdera</translation>
    </message>
</context>
<context>
    <name>EditorCubos</name>
    <message>
        <source>Planta: clic sube, clic derecho baja</source>
        <translation>Oinplanoa: klik igotzeko, eskuinekoa jaisteko</translation>
    </message>
    <message>
        <source>altura %1</source>
        <translation>altuera %1</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>frente</source>
        <extracomment>Below a grid of the piece&apos;s plan: the side the alzado shows.</extracomment>
        <translation>aurrealdea</translation>
    </message>
    <message>
        <source>Capa (1 abajo): clic pone o quita un cubo</source>
        <translation>Geruza (1 behean): klik kuboa jartzeko/kentzeko</translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation>%1. geruza</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Geruza</translation>
    </message>
    <message>
        <source>capa %1, con cubo</source>
        <translation>%1. geruza, kuboarekin</translation>
    </message>
    <message>
        <source>capa %1, vacía</source>
        <translation>%1. geruza, hutsik</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de una celda a otra</source>
        <translation>Geziak: kurtsorea gelaxka batetik bestera eramaten dute</translation>
    </message>
    <message>
        <source>Espacio, Intro: en la planta, sube la columna; en la capa, pone o quita el cubo</source>
        <translation>Zuriunea, Sartu: oinplanoan, zutabea igotzen du; geruzan, kuboa jarri edo kentzen du</translation>
    </message>
    <message>
        <source>Supr: en la planta, baja la columna</source>
        <translation>Ezab: oinplanoan, zutabea jaisten du</translation>
    </message>
</context>
<context>
    <name>Figuras</name>
    <message>
        <source>FIGURA %1</source>
        <translation>%1. FIGURA</translation>
    </message>
</context>
<context>
    <name>GraficoClase</name>
    <message>
        <source>Correcto a la primera</source>
        <translation>Zuzena lehenengoan</translation>
    </message>
    <message>
        <source>Correcto después</source>
        <translation>Zuzena geroago</translation>
    </message>
    <message>
        <source>Todavía no</source>
        <translation>Oraindik ez</translation>
    </message>
    <message>
        <source>Gráfico de la clase</source>
        <translation>Klasearen grafikoa</translation>
    </message>
    <message>
        <source>Por ejercicio, cuántos alumnos acertaron a la primera, después o todavía no</source>
        <translation>Ariketa bakoitzean, zenbat ikaslek asmatu zuten lehenengoan, geroago edo oraindik ez</translation>
    </message>
    <message>
        <source>Todavía no hay comprobaciones</source>
        <translation>Oraindik ez dago egiaztapenik</translation>
    </message>
</context>
<context>
    <name>ImagenPieza3D</name>
    <message>
        <source>Pieza en 3D</source>
        <translation>3D pieza</translation>
    </message>
    <message>
        <source>delante</source>
        <translation>aurretik</translation>
    </message>
    <message>
        <source>detrás</source>
        <translation>atzetik</translation>
    </message>
    <message>
        <source>la izquierda</source>
        <translation>ezkerretik</translation>
    </message>
    <message>
        <source>la derecha</source>
        <translation>eskuinetik</translation>
    </message>
    <message>
        <source>arriba</source>
        <translation>goitik</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>behetik</translation>
    </message>
    <message>
        <source>Vista desde %1</source>
        <extracomment>%1 and %2: the sides the piece is seen from, as &quot;delante&quot;, &quot;la izquierda&quot;, &quot;arriba&quot;</extracomment>
        <translation>Bista: %1</translation>
    </message>
    <message>
        <source>Vista desde %1 y %2</source>
        <translation>Bista: %1 eta %2</translation>
    </message>
    <message>
        <source>, en la posición inicial</source>
        <translation>, hasierako posizioan</translation>
    </message>
    <message>
        <source>, tamaño %1 %</source>
        <translation>, tamaina: %%1</translation>
    </message>
    <message>
        <source>, con las aristas ocultas</source>
        <translation>, ertz ezkutuak ikusgai</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>HolA;</source>
        <extracomment>The first line of the printer&apos;s test page.</extracomment>
        <translation>KaixO;</translation>
    </message>
    <message>
        <source>Adios;</source>
        <extracomment>The last line of the printer&apos;s test page.</extracomment>
        <translation>Agur;</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gorde PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LaminaVistas</name>
    <message>
        <source>ALZADO</source>
        <translation>ALTXAERA</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>OINPLANOA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PROFILA</translation>
    </message>
</context>
<context>
    <name>MarcaAlzado</name>
    <message>
        <source>A</source>
        <extracomment>The initial of &quot;alzado&quot;, the front view, beside the arrow pointing at the front.</extracomment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>EL FICHERO NO EXISTE</source>
        <translation>FITXATEGIA EZ DA EXISTITZEN</translation>
    </message>
    <message>
        <source>NO HAY NINGUN FICHERO SELECCIONADO</source>
        <translation>EZ DAGO FITXATEGIRIK HAUTATUTA</translation>
    </message>
    <message>
        <source>OPERACION CANCELADA</source>
        <translation>ERAGIKETA EZEZTATUTA</translation>
    </message>
    <message>
        <source>EL FICHERO HA SIDO CREADO</source>
        <translation>FITXATEGIA SORTU DA</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?</source>
        <translation>FITXATEGIA BADAGO LEHENDIK. FITXATEGIA GAINIDATZI NAHI DUZU?</translation>
    </message>
    <message>
        <source>¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?</source>
        <translation>ZIUR ZAUDE FITXATEGIA EZABATU NAHI DUZULA?</translation>
    </message>
    <message>
        <source>Introduzca el nombre del fichero</source>
        <translation>Idatzi fitxategiaren izena</translation>
    </message>
    <message>
        <source>EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER</source>
        <translation>FITXATEGIAREN FORMATUA EZ DA BALIOZKOA EDO EZIN DA IRAKURRI</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL FICHERO</source>
        <translation>EZIN IZAN DA FITXATEGIA GORDE</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO ELIMINAR EL FICHERO</source>
        <translation>EZIN IZAN DA FITXATEGIA EZABATU</translation>
    </message>
    <message>
        <source>NO SE ENCUENTRA LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>EZIN DA AURKITU DATU-KARPETA: </translation>
    </message>
    <message>
        <source>NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER \ / : * ? &quot; &lt; &gt; | NI CARACTERES ESPECIALES</source>
        <translation>FITXATEGI-IZEN BALIOGABEA: EZIN DA . EDO .. IZAN, ETA EZIN DU \ / : * ? &quot; &lt; &gt; | EDO KARAKTERE BEREZIRIK EDUKI</translation>
    </message>
    <message>
        <source>NO SE PUEDE LEER LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>EZIN DA DATU-KARPETA IRAKURRI: </translation>
    </message>
</context>
<context>
    <name>MensajesDibujo</name>
    <message>
        <source>NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS</source>
        <translation>EZIN DA 50 LERRO ETA 50 ZIRKULU BAINO GEHIAGO MARRAZTU</translation>
    </message>
    <message>
        <source>LA ESCALA NO ES UN NUMERO VALIDO</source>
        <translation>ESKALA EZ DA ZENBAKI BALIOZKOA</translation>
    </message>
</context>
<context>
    <name>Modos</name>
    <message>
        <source>Dibujar</source>
        <translation>Marraztu</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Zirkulua</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Hautatu</translation>
    </message>
</context>
<context>
    <name>MotorPerspectivas</name>
    <message>
        <source>CONTINUAR</source>
        <translation>JARRAITU</translation>
    </message>
    <message>
        <source>DETENER</source>
        <translation>GELDITU</translation>
    </message>
</context>
<context>
    <name>Nombres</name>
    <message>
        <source>VISTAS</source>
        <translation>BISTAK</translation>
    </message>
    <message>
        <source>VISTAS (IMPRIMIR)</source>
        <translation>BISTAK (INPRIMATU)</translation>
    </message>
    <message>
        <source>NUEVA PIEZA</source>
        <translation>PIEZA BERRIA</translation>
    </message>
    <message>
        <source>VISTAS 2</source>
        <translation>BISTAK 2</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>MARRAZTU</translation>
    </message>
    <message>
        <source>PERSPECTIVAS</source>
        <translation>PERSPEKTIBAK</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESKALAK</translation>
    </message>
    <message>
        <source>PIEZA EN 3D</source>
        <translation>3D PIEZA</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>KLASEAREN EMAITZAK</translation>
    </message>
    <message>
        <source>CONSTRUIR LA PIEZA</source>
        <translation>PIEZA ERAIKI</translation>
    </message>
    <message>
        <source>HOJA DE EJERCICIOS</source>
        <translation>ARIKETA-ORRIA</translation>
    </message>
</context>
<context>
    <name>PanelPractica</name>
    <message>
        <source>Nivel %1</source>
        <translation>%1. maila</translation>
    </message>
    <message>
        <source>Nivel de la pieza al azar</source>
        <translation>Ausazko piezaren maila</translation>
    </message>
    <message>
        <source>Pieza al azar</source>
        <translation>Ausazko pieza</translation>
    </message>
    <message>
        <source>Ver en 3D</source>
        <translation>Ikusi 3Dn</translation>
    </message>
    <message>
        <source>Muestra la pieza del ejercicio en tres dimensiones</source>
        <translation>Ariketaren pieza hiru dimentsiotan erakusten du</translation>
    </message>
    <message>
        <source>Mis resultados</source>
        <translation>Nire emaitzak</translation>
    </message>
    <message>
        <source>Dice qué ejercicios se han comprobado en esta sesión</source>
        <translation>Saio honetan zer ariketa egiaztatu diren esaten du</translation>
    </message>
    <message>
        <source>Todavía no se ha comprobado ningún ejercicio.</source>
        <translation>Oraindik ez da ariketarik egiaztatu.</translation>
    </message>
    <message>
        <source>Opciones del alumno</source>
        <translation>Ikaslearen aukerak</translation>
    </message>
    <message>
        <source>Fija qué puede cargar el alumno en el ejercicio de la lista, si se le ofrece «Mostrar errores» y cuándo puede ver la pieza en 3D</source>
        <translation>Zerrendako ariketan ikasleak zer karga dezakeen, «Erakutsi akatsak» eskaintzen zaion eta 3D pieza noiz ikus dezakeen finkatzen du</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; correcto en la %2.ª</source>
        <translation>
            <numerusform>%1: egiaztapen %n; zuzena %2. egiaztapenean</numerusform>
            <numerusform>%1: %n egiaztapen; zuzena %2. egiaztapenean</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%1: egiaztapen %n; oraindik ez da zuzena</numerusform>
            <numerusform>%1: %n egiaztapen; oraindik ez da zuzena</numerusform>
        </translation>
    </message>
    <message>
        <source>1: de 2 a 4 cubos, todos apoyados; 2: de 5 a 10, con un voladizo o una arista oculta; 3: más de 8, con aristas ocultas en dos vistas</source>
        <translation>1: 2tik 4ra kubo, denak bermatuta; 2: 5etik 10era, hegal batekin edo ertz ezkutu batekin; 3: 8 baino gehiago, bi bistatan ertz ezkutuekin</translation>
    </message>
    <message>
        <source>Dice con qué nombre y grupo se guardan tus comprobaciones, y lo cambia</source>
        <translation>Zure egiaztapenak zein izen eta talderekin gordetzen diren esaten du, eta aldatzen du</translation>
    </message>
    <message>
        <source>¿Quién eres?</source>
        <translation>Nor zara?</translation>
    </message>
    <message>
        <source>Alumno: sin nombre</source>
        <translation>Ikaslea: izenik gabe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Ikaslea: %1</translation>
    </message>
    <message>
        <source>Construir la pieza</source>
        <translation>Pieza eraiki</translation>
    </message>
    <message>
        <source>Construye con cubos una pieza que tenga las vistas del ejercicio</source>
        <translation>Ariketaren bistak dituen pieza bat eraikitzen du kuboekin</translation>
    </message>
    <message>
        <source>Crea un ejercicio nuevo con una pieza al azar del nivel elegido, o con la del número escrito al lado</source>
        <translation>Ariketa berri bat sortzen du aukeratutako mailako ausazko pieza batekin, edo ondoan idatzitako zenbakiarenarekin</translation>
    </message>
    <message>
        <source>n.º</source>
        <extracomment>The short label inside the field of a random piece&apos;s number.</extracomment>
        <translation>zk.</translation>
    </message>
    <message>
        <source>Vacío, una pieza nueva; con el número de una pieza, esa misma pieza en cualquier equipo</source>
        <translation>Hutsik, pieza berri bat; pieza baten zenbakiarekin, pieza bera edozein ordenagailutan</translation>
    </message>
    <message>
        <source>Número de la pieza al azar</source>
        <translation>Ausazko piezaren zenbakia</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Gorde honela</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Begiratu hemen:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fitxategi-&amp;izena:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxategi mota:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Aurrera</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Karpeta gurasoa</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Sortu karpeta berria</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zerrenda-ikuspegia</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Xehetasun-ikuspegia</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Azken lekuak</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Nire ordenagailua</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 badago lehendik.
Ordeztu nahi duzu?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Aldatze-data</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ebaki</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bai</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ez</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gorde</translation>
    </message>
</context>
<context>
    <name>RejillaCubos</name>
    <message>
        <source>Fila %1, columna %2: %3</source>
        <translation>%1. errenkada, %2. zutabea: %3</translation>
    </message>
</context>
<context>
    <name>RotuloVeredicto</name>
    <message>
        <source>EJERCICIO CORRECTO</source>
        <translation>ARIKETA ZUZENA</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>ARIKETA OKERRA</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO 2</source>
        <translation>ARIKETA OKERRA 2</translation>
    </message>
</context>
<context>
    <name>SuperficiePuntos</name>
    <message>
        <source>empieza aquí el trazo</source>
        <translation>trazua hemen hasten da</translation>
    </message>
    <message>
        <source>trazos: %1</source>
        <translation>trazuak: %1</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Puntua</translation>
    </message>
</context>
<context>
    <name>TablaClase</name>
    <message>
        <source>Total (% de alumnos con el ejercicio correcto)</source>
        <translation>Guztira (ariketa zuzen duten ikasleen %)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Guztira</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1.ª de %2</source>
        <extracomment>The check that was first right, of the checks made: &quot;2.ª de 3&quot;.</extracomment>
        <translation>%1.a / %2</translation>
    </message>
    <message>
        <source>no (%1)</source>
        <extracomment>Not yet right, after so many checks.</extracomment>
        <translation>ez (%1)</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Handed in.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>%1 · E</source>
        <translation>%1 · E</translation>
    </message>
    <message>
        <source>Sin comprobar</source>
        <translation>Egiaztatu gabe</translation>
    </message>
    <message numerus="yes">
        <source>Correcto en la %1.ª de %n comprobaciones</source>
        <translation>
            <numerusform>Zuzena %n egiaztapenetatik %1.ean</numerusform>
            <numerusform>Zuzena %n egiaztapenetatik %1.ean</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>Egiaztapen %n; oraindik ez da zuzena</numerusform>
            <numerusform>%n egiaztapen; oraindik ez da zuzena</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; entregado: doble clic para verlo</source>
        <translation>%1; entregatuta: klik bikoitza ikusteko</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Ikaslea</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Taldea</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ejercicios correctos de cada alumno</source>
        <translation>Ikasle bakoitzaren ariketa zuzenak</translation>
    </message>
</context>
<context>
    <name>TableroVistas2</name>
    <message>
        <source>Dibujar</source>
        <translation>Marraztu</translation>
    </message>
    <message>
        <source>Anular Dibujar</source>
        <translation>Utzi
marrazteari</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Anular Borrar</source>
        <translation>Utzi
ezabatzeari</translation>
    </message>
</context>
<context>
    <name>Teclado</name>
    <message>
        <source>Tab, Mayús+Tab: el control siguiente o el anterior</source>
        <translation>Tab, Maius+Tab: hurrengo kontrola edo aurrekoa</translation>
    </message>
    <message>
        <source>Espacio: pulsa el botón o marca la casilla que tiene el foco</source>
        <translation>Zuriunea: fokua duen botoia sakatzen du edo laukia markatzen du</translation>
    </message>
    <message>
        <source>Intro: pulsa el botón que tiene el foco</source>
        <translation>Sartu: fokua duen botoia sakatzen du</translation>
    </message>
    <message>
        <source>Escape: cierra la ventana</source>
        <translation>Ihes: leihoa ixten du</translation>
    </message>
    <message>
        <source>F1: esta ayuda</source>
        <translation>F1: laguntza hau</translation>
    </message>
</context>
<context>
    <name>VentanaDibujo</name>
    <message>
        <source>Dibujar</source>
        <translation>Marraztu</translation>
    </message>
    <message>
        <source>Anular dibujar</source>
        <translation>Utzi marrazteari</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Zirkulua</translation>
    </message>
    <message>
        <source>Anular Dibujar Circulo</source>
        <translation>Utzi zirkuluak marrazteari</translation>
    </message>
    <message>
        <source>Borrar elemento</source>
        <translation>Ezabatu elementua</translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation>Ezabatu hautapena</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Ezabatu dena</translation>
    </message>
    <message>
        <source>Redibujar</source>
        <translation>Birmarraztu</translation>
    </message>
    <message>
        <source>Mostrar cuadricula</source>
        <translation>Erakutsi lauki-sarea</translation>
    </message>
    <message>
        <source>Cargar fichero</source>
        <translation>Kargatu fitxategia</translation>
    </message>
    <message>
        <source>Guardar fichero</source>
        <translation>Gorde fitxategia</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Ezabatu fitxategia</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Tablero de dibujo</source>
        <translation>Marrazteko taula</translation>
    </message>
    <message>
        <source>Dibujar líneas</source>
        <translation>Marraztu lerroak</translation>
    </message>
    <message>
        <source>Cada punto que se pulse en el tablero se une con una línea al anterior</source>
        <translation>Taulan sakatzen den puntu bakoitza aurrekoarekin lotzen da lerro batez</translation>
    </message>
    <message>
        <source>Anular dibujar líneas</source>
        <translation>Utzi lerroak marrazteari</translation>
    </message>
    <message>
        <source>Deja de dibujar líneas</source>
        <translation>Lerroak marrazteari uzten dio</translation>
    </message>
    <message>
        <source>Dibujar círculos</source>
        <translation>Marraztu zirkuluak</translation>
    </message>
    <message>
        <source>El primer punto que se pulse es el centro y el segundo da el radio</source>
        <translation>Sakatzen den lehen puntua zentroa da, eta bigarrenak erradioa ematen du</translation>
    </message>
    <message>
        <source>Deja de dibujar círculos</source>
        <translation>Zirkuluak marrazteari uzten dio</translation>
    </message>
    <message>
        <source>Borra la línea entre los dos puntos que se pulsen o el círculo de ese centro y radio</source>
        <translation>Sakatzen diren bi puntuen arteko lerroa ezabatzen du, edo zentro eta erradio horiek dituen zirkulua</translation>
    </message>
    <message>
        <source>Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen</source>
        <translation>Sakatzen diren bi puntuen arteko laukizuzenaren barruan dagoena ezabatzen du</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Marrazki osoa ezabatzen du</translation>
    </message>
    <message>
        <source>Dibuja de nuevo todo lo que guarda el tablero</source>
        <translation>Taulak gordetzen duen guztia berriro marrazten du</translation>
    </message>
    <message>
        <source>Dibuja los puntos de la cuadrícula</source>
        <translation>Lauki-sarearen puntuak marrazten ditu</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modua</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>X koordenatua</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Y koordenatua</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor del tablero a otro punto de la cuadrícula</source>
        <translation>Geziak: taulako kurtsorea saretako beste puntu batera eramaten dute</translation>
    </message>
    <message>
        <source>Espacio, Intro: en el tablero, lo que hace un clic en el cursor</source>
        <translation>Zuriunea, Sartu: taulan, kurtsorean klik egiteak egiten duena</translation>
    </message>
</context>
<context>
    <name>VentanaVistas</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ezkutatu lerro laguntzaileak</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Erakutsi akatsak</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Egiaztapenaren emaitza</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Kargatutako fitxategia</translation>
    </message>
    <message>
        <source>Señala los segmentos erróneos después de comprobar</source>
        <translation>Egiaztatu ondoren, segmentu okerrak markatzen ditu</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR</source>
        <translation>ARIKETAK EZ DU BERE PIEZAREN FITXARIK: EZIN DIRA BERE IKASLEAREN AUKERAK FINKATU</translation>
    </message>
    <message>
        <source>EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES</source>
        <translation>IKASLEAK PERSPEKTIBA BAKARRIK KARGA DEZAKE BERE AUKERAK BERRIRO GORDE ARTE</translation>
    </message>
    <message>
        <source>LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL PROFESOR DEBE GUARDARLAS DE NUEVO</source>
        <translation>ARIKETA HONEN IKASLEAREN AUKERAK HONDATUTA DAUDE: PERSPEKTIBA BAKARRIK KARGATZEN DA. IRAKASLEAK BERRIRO GORDE BEHAR DITU</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.</source>
        <translation>ARIKETA HONETAKO PIEZAREN FITXA EZIN DA IRAKURRI.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.</source>
        <translation>ARIKETA HONETAKO PIEZAREN FITXA HONDATUTA DAGO: LERROAK FALTA ZAIZKIO.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.</source>
        <translation>ARIKETA HONETAKO PIEZAREN FITXA HONDATUTA DAGO: %1. LERROA SOBERAN DAGO.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES UNA LÍNEA «%2» VÁLIDA.</source>
        <extracomment>%2 is the key the line must start with, as &quot;CARGAR&quot;.</extracomment>
        <translation>ARIKETA HONETAKO PIEZAREN FITXA HONDATUTA DAGO: %1. LERROA EZ DA «%2» LERRO ZUZENA.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1</source>
        <translation>ARIKETA HONETAKO PIEZAREN FITXA EZIN DA IRAKURRI EDO ORDEZTU: EZ DA FITXATEGI ARRUNTA. EZABATU: %1</translation>
    </message>
    <message>
        <source>¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES DEL ALUMNO?</source>
        <translation>BERE IKASLEAREN AUKERAK BERRIRO IDATZI NAHI DITUZU?</translation>
    </message>
    <message>
        <source>OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?</source>
        <translation>BESTE PROGRAMA BATEK ARIKETA HAU ALDATU DU BERE AUKERAK IREKI ZIRENETIK. AUKERA HAUEK GORDE NAHI DITUZU ARIKETARAKO, ORAIN DAGOEN BEZALA?</translation>
    </message>
    <message>
        <source>Con el teclado: Tab tras «Cargar» entra en las rejillas, las flechas mueven el cursor y Espacio hace un clic. F1: todas las teclas</source>
        <translation>Teklatuarekin: «Kargatu»-ren ondoren Tab-ek saretara sartzen da, geziek kurtsorea mugitzen dute eta Zuriuneak klik egiten du. F1: tekla guztiak</translation>
    </message>
    <message>
        <source>Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista a otra</source>
        <translation>«Kargatu»-ren ondoren, Tab-ek saretara sartzen da; Tab eta Maius+Tab-ek bista batetik bestera pasatzen dute</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección</source>
        <translation>Geziak: sareko kurtsorea norabide horretako lekurik hurbilenera eramaten dute</translation>
    </message>
    <message>
        <source>Espacio, Intro: en una rejilla, lo que hace un clic en el cursor</source>
        <translation>Zuriunea, Sartu: sare batean, kurtsorean klik egiteak egiten duena</translation>
    </message>
    <message>
        <source>ALZADO %1</source>
        <translation>ALTXAERA %1</translation>
    </message>
    <message>
        <source>PLANTA %1</source>
        <translation>OINPLANOA %1</translation>
    </message>
    <message>
        <source>PERFIL %1</source>
        <translation>PROFILA %1</translation>
    </message>
    <message>
        <source>PERSPECTIVA %1</source>
        <translation>PERSPEKTIBA %1</translation>
    </message>
    <message>
        <source>FALTAN LÍNEAS POR DIBUJAR: %1</source>
        <translation>MARRAZTEKE DAUDEN LERROAK: %1</translation>
    </message>
    <message>
        <source>ELIGE EN LA LISTA EL EJERCICIO QUE ENTREGAS: SOLO SE ENTREGAN LOS EJERCICIOS DE LA LISTA</source>
        <translation>AUKERATU ZERRENDAN ENTREGATZEN DUZUN ARIKETA: ZERRENDAKO ARIKETAK BAKARRIK ENTREGATZEN DIRA</translation>
    </message>
    <message>
        <source>Entrega de %1: %2</source>
        <translation>%1-(r)en entrega: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No se conocen las vistas de este ejercicio</source>
        <translation>Ez dira ariketa honen bistak ezagutzen</translation>
    </message>
    <message>
        <source>Carga antes un ejercicio</source>
        <translation>Kargatu lehenago ariketa bat</translation>
    </message>
    <message>
        <source>%1 (construir la pieza)</source>
        <extracomment>The session&apos;s record of the reverse exercise: %1 is the exercise&apos;s name.</extracomment>
        <translation>%1 (pieza eraiki)</translation>
    </message>
</context>
<context>
    <name>basVistas</name>
    <message>
        <source>EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES EN %1</source>
        <translation>EZIN IZANGO DA AUKERATUTAKO HIZKUNTZA GOGORATU: EZIN DIRA EZARPENAK GORDE HEMEN: %1</translation>
    </message>
    <message>
        <source>Uso: %1 [--datos CARPETA] [--idioma CÓDIGO] [--help] [--version]
  --datos CARPETA   la carpeta de las carpetas de ejercicios (si no, la
                    variable KALDOVIA_DATOS o la carpeta del programa)
  --idioma CÓDIGO   el idioma de esta sesión: %2
  --help            muestra esta ayuda
  --version         muestra la versión del programa
</source>
        <translation>Erabilera: %1 [--datos KARPETA] [--idioma KODEA] [--help] [--version]
  --datos KARPETA   ariketa-karpetak dituen karpeta (bestela,
                    KALDOVIA_DATOS aldagaia edo programaren karpeta)
  --idioma KODEA    saio honetako hizkuntza: %2
  --help            laguntza hau erakusten du
  --version         programaren bertsioa erakusten du
</translation>
    </message>
    <message>
        <source>%1: opción no válida: %2</source>
        <translation>%1: aukera baliogabea: %2</translation>
    </message>
</context>
<context>
    <name>frmAjustes</name>
    <message>
        <source>Opciones del alumno</source>
        <translation>Ikaslearen aukerak</translation>
    </message>
    <message>
        <source>El alumno puede cargar</source>
        <translation>Ikasleak kargatu dezake</translation>
    </message>
    <message>
        <source>Vistas</source>
        <translation>Bistak</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspektiba</translation>
    </message>
    <message>
        <source>Ofrecer «Mostrar errores»</source>
        <translation>Eskaini «Erakutsi akatsak»</translation>
    </message>
    <message>
        <source>La pieza en 3D se puede ver:</source>
        <translation>3D pieza ikus daiteke:</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Inoiz ez</translation>
    </message>
    <message>
        <source>Después de comprobar</source>
        <translation>Egiaztatu ondoren</translation>
    </message>
    <message>
        <source>Siempre</source>
        <translation>Beti</translation>
    </message>
    <message>
        <source>Tras una comprobación incorrecta, el alumno ve en rojo las líneas que ha dibujado mal y cuántas le faltan en cada vista; las que faltan no se dibujan nunca.</source>
        <translation>Egiaztapen oker baten ondoren, ikasleak gorriz ikusten ditu gaizki marraztu dituen lerroak eta bista bakoitzean zenbat falta zaizkion; falta direnak ez dira inoiz marrazten.</translation>
    </message>
</context>
<context>
    <name>frmConstruirPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Egiaztapenaren emaitza</translation>
    </message>
    <message>
        <source>Tu pieza (arrástrala para girarla)</source>
        <translation>Zure pieza (arrastatu biratzeko)</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Erakutsi akatsak</translation>
    </message>
    <message>
        <source>Señala en las vistas los segmentos en que difiere tu pieza después de comprobar</source>
        <translation>Egiaztatu ondoren, zure pieza zein segmentutan desberdina den adierazten du bistetan</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Ariketa</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desegin</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Berregin</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Egiaztatu</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Ver la pieza</source>
        <translation>Pieza ikusi</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Compara las vistas de tu pieza con las del ejercicio</source>
        <translation>Zure piezaren bistak ariketarenekin alderatzen ditu</translation>
    </message>
    <message>
        <source>Quita todos los cubos</source>
        <translation>Kubo guztiak kentzen ditu</translation>
    </message>
    <message>
        <source>Muestra en 3D la pieza del profesor</source>
        <translation>Irakaslearen pieza 3Dn erakusten du</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Y: deshacen y rehacen el último cambio</source>
        <translation>Ctrl+Z, Ctrl+Y: azken aldaketa desegin eta berregiten dute</translation>
    </message>
    <message>
        <source>TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA</source>
        <translation>ZURE PIEZA EZ DA IRAKASLEARENA, BAINA HIRU BISTA BERBERAK DITU: HURA ERE ZUZENA DA</translation>
    </message>
    <message>
        <source>ALZADO</source>
        <translation>ALTXAERA</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>OINPLANOA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PROFILA</translation>
    </message>
    <message>
        <source>LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN %1</source>
        <translation>ZURE PIEZAREN BISTAK EZ DIRA ARIKETARENAK: EZ DATOZ BAT %1</translation>
    </message>
    <message>
        <source>¿DESEA QUITAR TODOS LOS CUBOS DE LA PIEZA?</source>
        <translation>PIEZAREN KUBO GUZTIAK KENDU NAHI DITUZU?</translation>
    </message>
</context>
<context>
    <name>frmEscalas</name>
    <message>
        <source>Realidad</source>
        <translation>Errealitatea</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Planoa</translation>
    </message>
    <message>
        <source>Escalas:</source>
        <translation>Eskalak:</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Eskala:</translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation>Eskalatu</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a esta escala</source>
        <translation>Taulako lerroak eskala honetan marrazten ditu planoan</translation>
    </message>
    <message>
        <source>El factor de escala que usa Escalar</source>
        <translation>Eskalatu botoiak erabiltzen duen eskala-faktorea</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a la escala escrita</source>
        <translation>Taulako lerroak idatzitako eskalan marrazten ditu planoan</translation>
    </message>
    <message>
        <source>Borrar plano</source>
        <translation>Ezabatu planoa</translation>
    </message>
</context>
<context>
    <name>frmHojaEjercicios</name>
    <message>
        <source>Ejercicios de la hoja (Espacio marca o desmarca):</source>
        <translation>Orriko ariketak (Zuriuneak markatu edo desmarkatzen du):</translation>
    </message>
    <message>
        <source>Ejercicios de la hoja</source>
        <translation>Orriko ariketak</translation>
    </message>
    <message>
        <source>Los ejercicios marcados van en la hoja, en el orden de la lista</source>
        <translation>Markatutako ariketak orrian doaz, zerrendaren ordenan</translation>
    </message>
    <message>
        <source>Piezas al azar</source>
        <translation>Ausazko piezak</translation>
    </message>
    <message>
        <source>Cuántas piezas al azar</source>
        <translation>Zenbat ausazko pieza</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Gehitu</translation>
    </message>
    <message>
        <source>Añade a la lista piezas al azar del nivel elegido, cada una con su número</source>
        <translation>Aukeratutako mailako ausazko piezak gehitzen ditu zerrendara, bakoitza bere zenbakiarekin</translation>
    </message>
    <message>
        <source>La hoja da dibujado</source>
        <translation>Orriak marraztuta ematen du</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspektiba</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Lo que no se da lo dibuja el alumno</source>
        <translation>Ematen ez dena ikasleak marrazten du</translation>
    </message>
    <message>
        <source>Con las soluciones</source>
        <translation>Soluzioekin</translation>
    </message>
    <message>
        <source>Tras los ejercicios, una hoja con la solución de cada uno</source>
        <translation>Ariketen ondoren, orri bat bakoitzaren soluzioarekin</translation>
    </message>
    <message>
        <source>Ejercicios en la hoja</source>
        <translation>Orriko ariketak</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gorde PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Espacio: en la lista, marca o desmarca el ejercicio</source>
        <translation>Zuriunea: zerrendan, ariketa markatu edo desmarkatzen du</translation>
    </message>
    <message>
        <source>Marca lo que da la hoja: sin nada dibujado no hay ejercicio.</source>
        <translation>Markatu orriak zer ematen duen: ezer marraztu gabe ez dago ariketarik.</translation>
    </message>
    <message numerus="yes">
        <source>%n ejercicios en la hoja.</source>
        <translation>
            <numerusform>Ariketa %n orrian.</numerusform>
            <numerusform>%n ariketa orrian.</numerusform>
        </translation>
    </message>
    <message>
        <source>NO SE PUEDE HACER LA HOJA: «%1»: %2</source>
        <extracomment>%1 is the exercise&apos;s name; %2 what is wrong with its file.</extracomment>
        <translation>EZIN DA ORRIA EGIN: «%1»: %2</translation>
    </message>
    <message>
        <source>Ejercicio %1 de %2</source>
        <translation>%2 ariketatik %1.a</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR LA HOJA: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>EZIN DA ORRIA INPRIMATU: EZ DAGO INPRIMAGAILU LEHENETSIRIK EDO EZ DU LANA ONARTU</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Ariketa-orria</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA HOJA EN %1</source>
        <translation>EZIN DA ORRIA %1-(E)N GORDE</translation>
    </message>
</context>
<context>
    <name>frmPerspectivas</name>
    <message>
        <source>Ocultar vistas</source>
        <translation>Ezkutatu bistak</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Denbora (s)</translation>
    </message>
    <message>
        <source>LIMPIAR LA PANTALLA</source>
        <translation>GARBITU PANTAILA</translation>
    </message>
    <message>
        <source>EJECUTAR</source>
        <translation>EXEKUTATU</translation>
    </message>
    <message>
        <source>Valor de tiempo incorrecto</source>
        <translation>Denbora-balio okerra</translation>
    </message>
    <message>
        <source>Dibujo de la figura</source>
        <translation>Figuraren marrazkia</translation>
    </message>
    <message>
        <source>Vistas de la figura</source>
        <translation>Figuraren bistak</translation>
    </message>
    <message>
        <source>Segundos entre dos pasos de la animación</source>
        <translation>Animazioaren bi urratsen arteko segundoak</translation>
    </message>
</context>
<context>
    <name>frmPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspektiba</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Cubos: %1. Trazos del ejercicio de VISTAS 2: %2</source>
        <translation>Kuboak: %1. BISTAK 2 ariketaren trazuak: %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <extracomment>Strokes used out of those the exercise can hold: &quot;12 de 50&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>más de %1, no se puede guardar</source>
        <translation>%1 baino gehiago, ezin da gorde</translation>
    </message>
    <message>
        <source>LA PIEZA NO TIENE NINGUN CUBO</source>
        <translation>PIEZAK EZ DU KUBORIK</translation>
    </message>
    <message>
        <source>LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): NO SE PUEDE GUARDAR</source>
        <translation>PIEZAK BISTAK 2 ARIKETA BATEAN SAR DAITEZKEENAK (%1) BAINO TRAZU GEHIAGO BEHAR DITU: EZIN DA GORDE</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO</source>
        <translation>EZIN IZAN DA BISTAK 2 ARIKETA GORDE; BERAZ, EZ DA BISTAK ARIKETA ERE GORDE: PIEZA EZ DA GORDE</translation>
    </message>
    <message>
        <source>LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN VISTAS 2</source>
        <translation>PIEZA BISTAK ATALEAN GORDE DA, BAINA EZIN IZAN DA BISTAK 2 ATALEAN GORDE</translation>
    </message>
    <message>
        <source>LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D</source>
        <translation>PIEZAK ARIKETAREN MARRAZKIETAN IKUSTEN EZ DEN HUTSUNE BAT DU: IKASLEAK 3D BISTAN BAKARRIK IKUSI AHAL IZANGO DU</translation>
    </message>
</context>
<context>
    <name>frmPieza3D</name>
    <message>
        <source>Posición inicial</source>
        <translation>Hasierako posizioa</translation>
    </message>
    <message>
        <source>Vuelve a ver la pieza como en la perspectiva del ejercicio</source>
        <translation>Pieza berriro ariketaren perspektiban bezala erakusten du</translation>
    </message>
    <message>
        <source>Ver aristas ocultas</source>
        <translation>Ikusi ertz ezkutuak</translation>
    </message>
    <message>
        <source>Flechas: giran la pieza</source>
        <translation>Geziak: pieza biratzen dute</translation>
    </message>
    <message>
        <source>+, -: la acercan y la alejan</source>
        <translation>+, -: hurbildu eta urruntzen dute</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Altxaera</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Oinplanoa</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profila</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla de frente</source>
        <translation>Pieza biratzen du aurretik ikusi arte</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde arriba</source>
        <translation>Pieza biratzen du goitik ikusi arte</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde la izquierda</source>
        <translation>Pieza biratzen du ezkerretik ikusi arte</translation>
    </message>
    <message>
        <source>1, 2, 3: la giran hasta el alzado, la planta y el perfil; 0: hasta la posición inicial</source>
        <translation>1, 2, 3: altxaeraraino, oinplanoraino eta profileraino biratzen dute; 0: hasierako posizioraino</translation>
    </message>
    <message>
        <source>No se conoce la pieza de este ejercicio</source>
        <translation>Ariketa honen pieza ez da ezagutzen</translation>
    </message>
    <message>
        <source>El profesor no ofrece la pieza en 3D en este ejercicio</source>
        <translation>Irakasleak ez du 3D pieza eskaintzen ariketa honetan</translation>
    </message>
    <message>
        <source>La pieza en 3D se podrá ver después de comprobar</source>
        <translation>3D pieza egiaztatu ondoren ikusi ahal izango da</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>DIBUJAR PERSPECTIVAS</source>
        <translation>MARRAZTU PERSPEKTIBAK</translation>
    </message>
    <message>
        <source>PERSPECTIVAS Y VISTAS</source>
        <translation>PERSPEKTIBAK ETA BISTAK</translation>
    </message>
    <message>
        <source>PRUEBAS</source>
        <translation>PROBAK</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>MARRAZTU</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESKALAK</translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation>IRTEN</translation>
    </message>
    <message>
        <source>DIBUJO TÉCNICO</source>
        <translation>MARRAZKETA TEKNIKOA</translation>
    </message>
    <message>
        <source>Vistas y perspectivas para Educación Secundaria</source>
        <translation>Bistak eta perspektibak Bigarren Hezkuntzarako</translation>
    </message>
    <message>
        <source>Sistema diédrico, perspectiva isométrica y caballera</source>
        <translation>Sistema diedrikoa, perspektiba isometrikoa eta zalditarra</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>1.0 bertsioa</translation>
    </message>
    <message>
        <source>Software libre con licencia MIT</source>
        <translation>MIT lizentziadun software librea</translation>
    </message>
    <message>
        <source>Proyecto KALDOVIA</source>
        <translation>KALDOVIA proiektua</translation>
    </message>
    <message>
        <source>Idioma (al volver a abrir el programa):</source>
        <translation>Hizkuntza (programa berriro irekitzean):</translation>
    </message>
    <message>
        <source>Figuras que se dibujan paso a paso en perspectiva</source>
        <translation>Urratsez urrats perspektiban marrazten diren figurak</translation>
    </message>
    <message>
        <source>Dibujar las vistas de una pieza en perspectiva isométrica</source>
        <translation>Marraztu perspektiba isometrikoan dagoen pieza baten bistak</translation>
    </message>
    <message>
        <source>Unir puntos para dibujar las vistas de una pieza</source>
        <translation>Lotu puntuak pieza baten bistak marrazteko</translation>
    </message>
    <message>
        <source>Dibujar líneas y círculos sobre una cuadrícula</source>
        <translation>Marraztu lerroak eta zirkuluak lauki-sare baten gainean</translation>
    </message>
    <message>
        <source>Dibujar y ver el dibujo a escala en un plano</source>
        <translation>Marraztu eta ikusi marrazkia eskalan plano batean</translation>
    </message>
    <message>
        <source>Cerrar el programa</source>
        <translation>Itxi programa</translation>
    </message>
    <message>
        <source>Emblema del programa: un cubo en perspectiva isométrica</source>
        <translation>Programaren ikurra: kubo bat perspektiba isometrikoan</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10: elegir el idioma</source>
        <translation>Menua, Maius+F10: hizkuntza aukeratu</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>KLASEAREN EMAITZAK</translation>
    </message>
    <message>
        <source>Las comprobaciones y entregas de los alumnos en la carpeta de datos</source>
        <translation>Ikasleen egiaztapenak eta entregak datu-karpetan</translation>
    </message>
</context>
<context>
    <name>frmResultadosClase</name>
    <message>
        <source>sin límite</source>
        <translation>mugarik gabe</translation>
    </message>
    <message>
        <source>&amp;Grupo:</source>
        <translation>&amp;Taldea:</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;Noiztik:</translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation>&amp;Noiz arte:</translation>
    </message>
    <message>
        <source>Resultados de la clase</source>
        <translation>Klasearen emaitzak</translation>
    </message>
    <message>
        <source>Una fila por alumno y una columna por ejercicio; Intro o doble clic abre la entrega</source>
        <translation>Ikasle bakoitzeko errenkada bat eta ariketa bakoitzeko zutabe bat; Sartu edo klik bikoitzak entrega irekitzen du</translation>
    </message>
    <message>
        <source>«2.ª de 3»: correcto en la 2.ª de 3 comprobaciones; «no (3)»: 3 comprobaciones, todavía no es correcto; «E»: entregado, doble clic para verlo.</source>
        <translation>«2.a / 3»: zuzena 3 egiaztapenetatik 2.ean; «ez (3)»: 3 egiaztapen, oraindik ez da zuzena; «E»: entregatuta, klik bikoitza ikusteko.</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Eguneratu</translation>
    </message>
    <message>
        <source>Lee de nuevo los resultados de la carpeta de la clase</source>
        <translation>Klasearen karpetako emaitzak berriro irakurtzen ditu</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Esportatu CSV</translation>
    </message>
    <message>
        <source>Guarda la tabla para una hoja de cálculo</source>
        <translation>Taula kalkulu-orri baterako gordetzen du</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Imprime la tabla y el gráfico</source>
        <translation>Taula eta grafikoa inprimatzen ditu</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gorde PDF</translation>
    </message>
    <message>
        <source>Guarda la tabla y el gráfico en un PDF</source>
        <translation>Taula eta grafikoa PDF batean gordetzen ditu</translation>
    </message>
    <message>
        <source>Borrar alumno</source>
        <translation>Ezabatu ikaslea</translation>
    </message>
    <message>
        <source>Borra las comprobaciones y entregas del alumno elegido</source>
        <translation>Aukeratutako ikaslearen egiaztapenak eta entregak ezabatzen ditu</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER: %1</source>
        <translation>EZIN DA KLASEAREN EMAITZEN KARPETA IRAKURRI: %1</translation>
    </message>
    <message>
        <source>Todos los grupos</source>
        <translation>Talde guztiak</translation>
    </message>
    <message numerus="yes">
        <source>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</source>
        <translation>
            <numerusform>EMAITZEN LERRO %n HONDATUTA DAGO ETA EZ DA KONTATU.</numerusform>
            <numerusform>EMAITZEN %n LERRO HONDATUTA DAUDE ETA EZ DIRA KONTATU.</numerusform>
        </translation>
    </message>
    <message>
        <source>LOS RESULTADOS DE %1 NO SE PUEDEN LEER: %2</source>
        <translation>EZIN DIRA %1-(R)EN EMAITZAK IRAKURRI: %2</translation>
    </message>
    <message>
        <source>%1 NO HA ENTREGADO «%2»</source>
        <translation>%1-(e)k EZ DU «%2» ENTREGATU</translation>
    </message>
    <message>
        <source>LA ENTREGA NO SE PUEDE LEER: %1</source>
        <translation>EZIN DA ENTREGA IRAKURRI: %1</translation>
    </message>
    <message>
        <source>ELIJA EN LA TABLA EL ALUMNO CUYOS RESULTADOS DESEA BORRAR</source>
        <translation>AUKERATU TAULAN EMAITZAK EZABATU NAHI DIZKIOZUN IKASLEA</translation>
    </message>
    <message>
        <source>¿DESEA BORRAR TODAS LAS COMPROBACIONES Y ENTREGAS DE %1? NO SE PODRÁN RECUPERAR</source>
        <translation>%1-(R)EN EGIAZTAPEN ETA ENTREGA GUZTIAK EZABATU NAHI DITUZU? EZIN IZANGO DIRA BERRESKURATU</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO BORRAR TODO LO DE %1 EN %2: LO QUE QUEDA SIGUE COMO ESTABA</source>
        <translation>EZIN IZAN DA %1-(R)EN GUZTIA EZABATU %2-(E)N: GELDITZEN DENA ZEGOEN BEZALA DAGO</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA TABLA EN %1</source>
        <translation>EZIN DA TAULA %1-(E)N GORDE</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>EZIN DA INPRIMATU: EZ DAGO INPRIMAGAILU LEHENETSIRIK EDO EZ DU LANA ONARTU</translation>
    </message>
    <message>
        <source>%1 (%2; desde %3 hasta %4)</source>
        <translation>%1 (%2; %3-tik %4-ra)</translation>
    </message>
    <message>
        <source>Intro, doble clic: abre la entrega de la casilla elegida</source>
        <translation>Sartu, klik bikoitza: aukeratutako gelaxkaren entrega irekitzen du</translation>
    </message>
    <message>
        <source>Flechas: de una casilla a otra de la tabla</source>
        <translation>Geziak: taulako gelaxka batetik bestera</translation>
    </message>
</context>
<context>
    <name>frmVistasIsoImprimir</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ezkutatu lerro laguntzaileak</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Gorde PDFa</translation>
    </message>
    <message>
        <source>Imposible imprimir el formulario.</source>
        <translation>Ezin da orria inprimatu.</translation>
    </message>
    <message>
        <source>Imposible guardar el formulario en %1.</source>
        <translation>Ezin da orria gorde hemen: %1.</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Ariketa</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Egiaztapenaren emaitza</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Kargatutako fitxategia</translation>
    </message>
    <message>
        <source>Imprimir una página de prueba</source>
        <translation>Inprimatu proba-orri bat</translation>
    </message>
    <message>
        <source>Con la solución</source>
        <translation>Soluzioarekin</translation>
    </message>
    <message>
        <source>Añade una segunda hoja con la solución del ejercicio</source>
        <translation>Ariketaren soluzioa duen bigarren orri bat gehitzen du</translation>
    </message>
    <message>
        <source>SOLUCIÓN</source>
        <translation>SOLUZIOA</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Ezkutatu lerro laguntzaileak</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Ariketa-orria</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF varios ejercicios de la lista o piezas al azar, con sus soluciones</source>
        <translation>Zerrendako hainbat ariketa edo ausazko pieza inprimatzen edo PDFn gordetzen ditu, beren soluzioekin</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico2</name>
    <message>
        <source>Deshacer</source>
        <translation>Desegin</translation>
    </message>
    <message>
        <source>Ocultar puntos</source>
        <translation>Ezkutatu puntuak</translation>
    </message>
    <message>
        <source>Trazos dibujados</source>
        <translation>Marraztutako trazuak</translation>
    </message>
    <message>
        <source>Une con trazos los puntos que se pulsen, uno tras otro</source>
        <translation>Sakatzen diren puntuak trazuekin lotzen ditu, bata bestearen atzetik</translation>
    </message>
    <message>
        <source>Borra el trazo entre los dos puntos que se pulsen</source>
        <translation>Sakatzen diren bi puntuen arteko trazua ezabatzen du</translation>
    </message>
    <message>
        <source>Quita el último trazo dibujado</source>
        <translation>Marraztutako azken trazua kentzen du</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>ARIKETA OKERRA</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>puntuak</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segmentuak</translation>
    </message>
</context>
</TS>
