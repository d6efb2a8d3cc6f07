<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es">
<context>
    <name>AlumnoEnClase</name>
    <message>
        <source>Escribe tu nombre y tu grupo: tus comprobaciones se guardarán con ellos en la carpeta de la clase, para que las vea tu profesor.</source>
        <translation>Escriu el teu nom i el teu grup: les teves comprovacions es desaran amb ells a la carpeta de la classe, perquè les vegi el teu professor.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Grupo (por ejemplo, 2.º B):</source>
        <translation>Grup (per exemple, 2n B):</translation>
    </message>
    <message>
        <source>EL NOMBRE Y EL GRUPO DEBEN TENER DE 1 A %1 LETRAS, SIN PUNTO AL FINAL NI LOS SIGNOS \ / : * ? &quot; &lt; &gt; |; EL GRUPO, SIN PARÉNTESIS</source>
        <translation>EL NOM I EL GRUP HAN DE TENIR D&apos;1 A %1 LLETRES, SENSE PUNT AL FINAL NI ELS SIGNES \ / : * ? &quot; &lt; &gt; |; EL GRUP, SENSE PARÈNTESIS</translation>
    </message>
    <message>
        <source>TU NOMBRE SE USARÁ EN ESTA SESIÓN, PERO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES</source>
        <translation>EL TEU NOM S&apos;USARÀ EN AQUESTA SESSIÓ, PERÒ NO ES PODRÀ RECORDAR: NO ES PODEN DESAR ELS AJUSTAMENTS</translation>
    </message>
    <message>
        <source>ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS: NO SE PUEDE ESCRIBIR %1. LAS ANTERIORES SIGUEN GUARDADAS</source>
        <translation>AQUESTA COMPROVACIÓ NO S&apos;HA DESAT ALS TEUS RESULTATS: NO ES POT ESCRIURE %1. LES ANTERIORS CONTINUEN DESADES</translation>
    </message>
    <message>
        <source>TUS RESULTADOS NO SE PUEDEN LEER EN %1; ESTOS SON LOS DE ESTA SESIÓN</source>
        <translation>ELS TEUS RESULTATS NO ES PODEN LLEGIR A %1; AQUESTS SÓN ELS D&apos;AQUESTA SESSIÓ</translation>
    </message>
    <message>
        <source>Pieza al azar (nivel %1, n.º %2)</source>
        <translation>Peça a l&apos;atzar (nivell %1, núm. %2)</translation>
    </message>
    <message>
        <source>PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES</source>
        <translation>PER LLIURAR UN EXERCICI CAL DIR QUI ETS</translation>
    </message>
    <message>
        <source>YA ENTREGASTE «%1». ¿DESEAS SUSTITUIR AQUELLA ENTREGA POR ESTE DIBUJO?</source>
        <translation>JA VAS LLIURAR «%1». VOLS SUBSTITUIR AQUEST LLIURAMENT PER AQUEST DIBUIX?</translation>
    </message>
    <message>
        <source>«%1» NO SE HA ENTREGADO: NO SE PUEDE ESCRIBIR %2. LO QUE YA ESTABA ENTREGADO SIGUE COMO ESTABA</source>
        <translation>«%1» NO S&apos;HA LLIURAT: NO ES POT ESCRIURE %2. EL QUE JA ESTAVA LLIURAT CONTINUA COM ESTAVA</translation>
    </message>
    <message>
        <source>«%1» ENTREGADO</source>
        <translation>«%1» LLIURAT</translation>
    </message>
</context>
<context>
    <name>ColumnaComandos</name>
    <message>
        <source>Cargar</source>
        <translation>Carrega</translation>
    </message>
    <message>
        <source>Guardar Fichero</source>
        <translation>Desa el fitxer</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Elimina el fitxer</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Cargar vistas</source>
        <translation>Carrega les vistes</translation>
    </message>
    <message>
        <source>Cargar alzado</source>
        <translation>Carrega l&apos;alçat</translation>
    </message>
    <message>
        <source>Cargar planta</source>
        <translation>Carrega la planta</translation>
    </message>
    <message>
        <source>Cargar perfil</source>
        <translation>Carrega el perfil</translation>
    </message>
    <message>
        <source>Cargar perspectiva</source>
        <translation>Carrega la perspectiva</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprova</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Nueva pieza</source>
        <translation>Peça nova</translation>
    </message>
    <message>
        <source>Compara el dibujo con la solución del ejercicio</source>
        <translation>Compara el dibuix amb la solució de l&apos;exercici</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Esborra tot el dibuix</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Lliurar</translation>
    </message>
    <message>
        <source>Entrega al profesor el dibujo del ejercicio de la lista tal como está</source>
        <translation>Lliura al professor el dibuix de l&apos;exercici de la llista tal com està</translation>
    </message>
</context>
<context>
    <name>ColumnaFicheros</name>
    <message>
        <source>Ejercicio anterior</source>
        <translation>Exercici anterior</translation>
    </message>
    <message>
        <source>Ejercicio siguiente</source>
        <translation>Exercici següent</translation>
    </message>
    <message>
        <source>Lista de ejercicios</source>
        <translation>Llista d&apos;exercicis</translation>
    </message>
    <message>
        <source>Escriba o elija el nombre del ejercicio</source>
        <translation>Escriviu o trieu el nom de l&apos;exercici</translation>
    </message>
</context>
<context>
    <name>CursorRejilla</name>
    <message>
        <source>auxiliar oculta</source>
        <translation>auxiliar oculta</translation>
    </message>
    <message>
        <source>continua</source>
        <translation>contínua</translation>
    </message>
    <message>
        <source>discontinua</source>
        <translation>discontínua</translation>
    </message>
    <message>
        <source>auxiliar de puntos</source>
        <translation>auxiliar de punts</translation>
    </message>
    <message>
        <source>segmentos dibujados: %1</source>
        <translation>segments dibuixats: %1</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>%1 %2 de %3</source>
        <translation>%1 %2 de %3</translation>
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
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>EditorCubos</name>
    <message>
        <source>Planta: clic sube, clic derecho baja</source>
        <translation>Planta: clic puja, clic dret baixa</translation>
    </message>
    <message>
        <source>altura %1</source>
        <translation>altura %1</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>frente</source>
        <extracomment>Below a grid of the piece&apos;s plan: the side the alzado shows.</extracomment>
        <translation>davant</translation>
    </message>
    <message>
        <source>Capa (1 abajo): clic pone o quita un cubo</source>
        <translation>Capa (1 a baix): clic posa o treu un cub</translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>capa %1, con cubo</source>
        <translation>capa %1, amb cub</translation>
    </message>
    <message>
        <source>capa %1, vacía</source>
        <translation>capa %1, buida</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de una celda a otra</source>
        <translation>Fletxes: porten el cursor d&apos;una cel·la a una altra</translation>
    </message>
    <message>
        <source>Espacio, Intro: en la planta, sube la columna; en la capa, pone o quita el cubo</source>
        <translation>Espai, Retorn: a la planta, puja la columna; a la capa, posa o treu el cub</translation>
    </message>
    <message>
        <source>Supr: en la planta, baja la columna</source>
        <translation>Supr: a la planta, baixa la columna</translation>
    </message>
</context>
<context>
    <name>Figuras</name>
    <message>
        <source>FIGURA %1</source>
        <translation>FIGURA %1</translation>
    </message>
</context>
<context>
    <name>GraficoClase</name>
    <message>
        <source>Correcto a la primera</source>
        <translation>Correcte a la primera</translation>
    </message>
    <message>
        <source>Correcto después</source>
        <translation>Correcte després</translation>
    </message>
    <message>
        <source>Todavía no</source>
        <translation>Encara no</translation>
    </message>
    <message>
        <source>Gráfico de la clase</source>
        <translation>Gràfic de la classe</translation>
    </message>
    <message>
        <source>Por ejercicio, cuántos alumnos acertaron a la primera, después o todavía no</source>
        <translation>Per exercici, quants alumnes ho van encertar a la primera, després o encara no</translation>
    </message>
    <message>
        <source>Todavía no hay comprobaciones</source>
        <translation>Encara no hi ha comprovacions</translation>
    </message>
</context>
<context>
    <name>ImagenPieza3D</name>
    <message>
        <source>Pieza en 3D</source>
        <translation>Peça en 3D</translation>
    </message>
    <message>
        <source>delante</source>
        <translation>davant</translation>
    </message>
    <message>
        <source>detrás</source>
        <translation>darrere</translation>
    </message>
    <message>
        <source>la izquierda</source>
        <translation>l&apos;esquerra</translation>
    </message>
    <message>
        <source>la derecha</source>
        <translation>la dreta</translation>
    </message>
    <message>
        <source>arriba</source>
        <translation>dalt</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>baix</translation>
    </message>
    <message>
        <source>Vista desde %1</source>
        <extracomment>%1 and %2: the sides the piece is seen from, as &quot;delante&quot;, &quot;la izquierda&quot;, &quot;arriba&quot;</extracomment>
        <translation>Vista des de %1</translation>
    </message>
    <message>
        <source>Vista desde %1 y %2</source>
        <translation>Vista des de %1 i %2</translation>
    </message>
    <message>
        <source>, en la posición inicial</source>
        <translation>, en la posició inicial</translation>
    </message>
    <message>
        <source>, tamaño %1 %</source>
        <translation>, mida %1 %</translation>
    </message>
    <message>
        <source>, con las aristas ocultas</source>
        <translation>, amb les arestes ocultes</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>HolA;</source>
        <extracomment>The first line of the printer&apos;s test page.</extracomment>
        <translation>HolA;</translation>
    </message>
    <message>
        <source>Adios;</source>
        <extracomment>The last line of the printer&apos;s test page.</extracomment>
        <translation>Adéu;</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Desar PDF</translation>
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
        <translation>ALÇAT</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>PLANTA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PERFIL</translation>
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
        <translation>EL FITXER NO EXISTEIX</translation>
    </message>
    <message>
        <source>NO HAY NINGUN FICHERO SELECCIONADO</source>
        <translation>NO HI HA CAP FITXER SELECCIONAT</translation>
    </message>
    <message>
        <source>OPERACION CANCELADA</source>
        <translation>OPERACIÓ CANCEL·LADA</translation>
    </message>
    <message>
        <source>EL FICHERO HA SIDO CREADO</source>
        <translation>S&apos;HA CREAT EL FITXER</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?</source>
        <translation>EL FITXER JA EXISTEIX. VOLEU SOBREESCRIURE EL FITXER?</translation>
    </message>
    <message>
        <source>¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?</source>
        <translation>SEGUR QUE VOLEU ELIMINAR EL FITXER?</translation>
    </message>
    <message>
        <source>Introduzca el nombre del fichero</source>
        <translation>Introduïu el nom del fitxer</translation>
    </message>
    <message>
        <source>EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER</source>
        <translation>EL FITXER NO TÉ UN FORMAT VÀLID O NO ES POT LLEGIR</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL FICHERO</source>
        <translation>NO S&apos;HA POGUT DESAR EL FITXER</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO ELIMINAR EL FICHERO</source>
        <translation>NO S&apos;HA POGUT ELIMINAR EL FITXER</translation>
    </message>
    <message>
        <source>NO SE ENCUENTRA LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>NO ES TROBA LA CARPETA DE DADES: </translation>
    </message>
    <message>
        <source>NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER \ / : * ? &quot; &lt; &gt; | NI CARACTERES ESPECIALES</source>
        <translation>NOM DE FITXER NO VÀLID: NO POT SER . NI .. NI CONTENIR \ / : * ? &quot; &lt; &gt; | NI CARÀCTERS ESPECIALS</translation>
    </message>
    <message>
        <source>NO SE PUEDE LEER LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>NO ES POT LLEGIR LA CARPETA DE DADES: </translation>
    </message>
</context>
<context>
    <name>MensajesDibujo</name>
    <message>
        <source>NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS</source>
        <translation>NO ES PODEN DIBUIXAR MÉS DE 50 LÍNIES I 50 CERCLES</translation>
    </message>
    <message>
        <source>LA ESCALA NO ES UN NUMERO VALIDO</source>
        <translation>L&apos;ESCALA NO ÉS UN NOMBRE VÀLID</translation>
    </message>
</context>
<context>
    <name>Modos</name>
    <message>
        <source>Dibujar</source>
        <translation>Dibuixar</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborrar</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>MotorPerspectivas</name>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>DETENER</source>
        <translation>ATURA</translation>
    </message>
</context>
<context>
    <name>Nombres</name>
    <message>
        <source>VISTAS</source>
        <translation>VISTES</translation>
    </message>
    <message>
        <source>VISTAS (IMPRIMIR)</source>
        <translation>VISTES (IMPRIMIR)</translation>
    </message>
    <message>
        <source>NUEVA PIEZA</source>
        <translation>PEÇA NOVA</translation>
    </message>
    <message>
        <source>VISTAS 2</source>
        <translation>VISTES 2</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DIBUIXAR</translation>
    </message>
    <message>
        <source>PERSPECTIVAS</source>
        <translation>PERSPECTIVES</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESCALES</translation>
    </message>
    <message>
        <source>PIEZA EN 3D</source>
        <translation>PEÇA EN 3D</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>RESULTATS DE LA CLASSE</translation>
    </message>
    <message>
        <source>CONSTRUIR LA PIEZA</source>
        <translation>CONSTRUIR LA PEÇA</translation>
    </message>
    <message>
        <source>HOJA DE EJERCICIOS</source>
        <translation>FULL D&apos;EXERCICIS</translation>
    </message>
</context>
<context>
    <name>PanelPractica</name>
    <message>
        <source>Nivel %1</source>
        <translation>Nivell %1</translation>
    </message>
    <message>
        <source>Nivel de la pieza al azar</source>
        <translation>Nivell de la peça a l&apos;atzar</translation>
    </message>
    <message>
        <source>Pieza al azar</source>
        <translation>Peça a l&apos;atzar</translation>
    </message>
    <message>
        <source>Ver en 3D</source>
        <translation>Mostra en 3D</translation>
    </message>
    <message>
        <source>Muestra la pieza del ejercicio en tres dimensiones</source>
        <translation>Mostra la peça de l&apos;exercici en tres dimensions</translation>
    </message>
    <message>
        <source>Mis resultados</source>
        <translation>Els meus resultats</translation>
    </message>
    <message>
        <source>Dice qué ejercicios se han comprobado en esta sesión</source>
        <translation>Diu quins exercicis s&apos;han comprovat en aquesta sessió</translation>
    </message>
    <message>
        <source>Todavía no se ha comprobado ningún ejercicio.</source>
        <translation>Encara no s&apos;ha comprovat cap exercici.</translation>
    </message>
    <message>
        <source>Opciones del alumno</source>
        <translation>Opcions de l&apos;alumne</translation>
    </message>
    <message>
        <source>Fija qué puede cargar el alumno en el ejercicio de la lista, si se le ofrece «Mostrar errores» y cuándo puede ver la pieza en 3D</source>
        <translation>Fixa què pot carregar l&apos;alumne a l&apos;exercici de la llista, si se li ofereix «Mostrar errors» i quan pot veure la peça en 3D</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; correcto en la %2.ª</source>
        <translation>
            <numerusform>%1: %n comprovació; correcte a la %2a</numerusform>
            <numerusform>%1: %n comprovacions; correcte a la %2a</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%1: %n comprovació; encara no és correcte</numerusform>
            <numerusform>%1: %n comprovacions; encara no és correcte</numerusform>
        </translation>
    </message>
    <message>
        <source>1: de 2 a 4 cubos, todos apoyados; 2: de 5 a 10, con un voladizo o una arista oculta; 3: más de 8, con aristas ocultas en dos vistas</source>
        <translation>1: de 2 a 4 cubs, tots recolzats; 2: de 5 a 10, amb un voladís o una aresta oculta; 3: més de 8, amb arestes ocultes en dues vistes</translation>
    </message>
    <message>
        <source>Dice con qué nombre y grupo se guardan tus comprobaciones, y lo cambia</source>
        <translation>Diu amb quin nom i grup es desen les teves comprovacions, i el canvia</translation>
    </message>
    <message>
        <source>¿Quién eres?</source>
        <translation>Qui ets?</translation>
    </message>
    <message>
        <source>Alumno: sin nombre</source>
        <translation>Alumne: sense nom</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Alumne: %1</translation>
    </message>
    <message>
        <source>Construir la pieza</source>
        <translation>Construir la peça</translation>
    </message>
    <message>
        <source>Construye con cubos una pieza que tenga las vistas del ejercicio</source>
        <translation>Construeix amb cubs una peça que tingui les vistes de l&apos;exercici</translation>
    </message>
    <message>
        <source>Crea un ejercicio nuevo con una pieza al azar del nivel elegido, o con la del número escrito al lado</source>
        <translation>Crea un exercici nou amb una peça a l&apos;atzar del nivell triat, o amb la del número escrit al costat</translation>
    </message>
    <message>
        <source>n.º</source>
        <extracomment>The short label inside the field of a random piece&apos;s number.</extracomment>
        <translation>núm.</translation>
    </message>
    <message>
        <source>Vacío, una pieza nueva; con el número de una pieza, esa misma pieza en cualquier equipo</source>
        <translation>Buit, una peça nova; amb el número d&apos;una peça, aquesta mateixa peça en qualsevol equip</translation>
    </message>
    <message>
        <source>Número de la pieza al azar</source>
        <translation>Número de la peça a l&apos;atzar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Desa com a</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Cerca a:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fitxer:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxers de tipus:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>De&amp;sa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directori superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea una carpeta nova</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de llista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detall</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Llocs recents</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>El meu ordinador</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ja existeix.
El voleu substituir?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificació</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecciona-ho tot</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
</context>
<context>
    <name>RejillaCubos</name>
    <message>
        <source>Fila %1, columna %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>RotuloVeredicto</name>
    <message>
        <source>EJERCICIO CORRECTO</source>
        <translation>EXERCICI CORRECTE</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCICI INCORRECTE</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO 2</source>
        <translation>EXERCICI INCORRECTE 2</translation>
    </message>
</context>
<context>
    <name>SuperficiePuntos</name>
    <message>
        <source>empieza aquí el trazo</source>
        <translation>el traç comença aquí</translation>
    </message>
    <message>
        <source>trazos: %1</source>
        <translation>traços: %1</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Punt</translation>
    </message>
</context>
<context>
    <name>TablaClase</name>
    <message>
        <source>Total (% de alumnos con el ejercicio correcto)</source>
        <translation>Total (% d&apos;alumnes amb l&apos;exercici correcte)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1.ª de %2</source>
        <extracomment>The check that was first right, of the checks made: &quot;2.ª de 3&quot;.</extracomment>
        <translation>%1a de %2</translation>
    </message>
    <message>
        <source>no (%1)</source>
        <extracomment>Not yet right, after so many checks.</extracomment>
        <translation>no (%1)</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Handed in.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>%1 · E</source>
        <translation>%1 · L</translation>
    </message>
    <message>
        <source>Sin comprobar</source>
        <translation>Sense comprovar</translation>
    </message>
    <message numerus="yes">
        <source>Correcto en la %1.ª de %n comprobaciones</source>
        <translation>
            <numerusform>Correcte a la %1a de %n comprovació</numerusform>
            <numerusform>Correcte a la %1a de %n comprovacions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%n comprovació; encara no és correcte</numerusform>
            <numerusform>%n comprovacions; encara no és correcte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; entregado: doble clic para verlo</source>
        <translation>%1; lliurat: doble clic per veure&apos;l</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumne</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ejercicios correctos de cada alumno</source>
        <translation>Exercicis correctes de cada alumne</translation>
    </message>
</context>
<context>
    <name>TableroVistas2</name>
    <message>
        <source>Dibujar</source>
        <translation>Dibuixa</translation>
    </message>
    <message>
        <source>Anular Dibujar</source>
        <translation>Deixa de
dibuixar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Anular Borrar</source>
        <translation>Deixa
d&apos;esborrar</translation>
    </message>
</context>
<context>
    <name>Teclado</name>
    <message>
        <source>Tab, Mayús+Tab: el control siguiente o el anterior</source>
        <translation>Tab, Maj+Tab: el control següent o l&apos;anterior</translation>
    </message>
    <message>
        <source>Espacio: pulsa el botón o marca la casilla que tiene el foco</source>
        <translation>Espai: prem el botó o marca la casella que té el focus</translation>
    </message>
    <message>
        <source>Intro: pulsa el botón que tiene el foco</source>
        <translation>Retorn: prem el botó que té el focus</translation>
    </message>
    <message>
        <source>Escape: cierra la ventana</source>
        <translation>Escapada: tanca la finestra</translation>
    </message>
    <message>
        <source>F1: esta ayuda</source>
        <translation>F1: aquesta ajuda</translation>
    </message>
</context>
<context>
    <name>VentanaDibujo</name>
    <message>
        <source>Dibujar</source>
        <translation>Dibuixa</translation>
    </message>
    <message>
        <source>Anular dibujar</source>
        <translation>Deixa de dibuixar</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Anular Dibujar Circulo</source>
        <translation>Deixa de dibuixar cercles</translation>
    </message>
    <message>
        <source>Borrar elemento</source>
        <translation>Esborra l&apos;element</translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation>Esborra la selecció</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>Redibujar</source>
        <translation>Redibuixa</translation>
    </message>
    <message>
        <source>Mostrar cuadricula</source>
        <translation>Mostra la quadrícula</translation>
    </message>
    <message>
        <source>Cargar fichero</source>
        <translation>Carrega el fitxer</translation>
    </message>
    <message>
        <source>Guardar fichero</source>
        <translation>Desa el fitxer</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Elimina el fitxer</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Tablero de dibujo</source>
        <translation>Tauler de dibuix</translation>
    </message>
    <message>
        <source>Dibujar líneas</source>
        <translation>Dibuixa línies</translation>
    </message>
    <message>
        <source>Cada punto que se pulse en el tablero se une con una línea al anterior</source>
        <translation>Cada punt que es premi al tauler s&apos;uneix amb una línia a l&apos;anterior</translation>
    </message>
    <message>
        <source>Anular dibujar líneas</source>
        <translation>Deixa de dibuixar línies</translation>
    </message>
    <message>
        <source>Deja de dibujar líneas</source>
        <translation>Deixa de dibuixar línies</translation>
    </message>
    <message>
        <source>Dibujar círculos</source>
        <translation>Dibuixa cercles</translation>
    </message>
    <message>
        <source>El primer punto que se pulse es el centro y el segundo da el radio</source>
        <translation>El primer punt que es premi és el centre i el segon en dona el radi</translation>
    </message>
    <message>
        <source>Deja de dibujar círculos</source>
        <translation>Deixa de dibuixar cercles</translation>
    </message>
    <message>
        <source>Borra la línea entre los dos puntos que se pulsen o el círculo de ese centro y radio</source>
        <translation>Esborra la línia entre els dos punts que es premin o el cercle d&apos;aquest centre i radi</translation>
    </message>
    <message>
        <source>Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen</source>
        <translation>Esborra el que queda dins del rectangle entre els dos punts que es premin</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Esborra tot el dibuix</translation>
    </message>
    <message>
        <source>Dibuja de nuevo todo lo que guarda el tablero</source>
        <translation>Torna a dibuixar tot el que conserva el tauler</translation>
    </message>
    <message>
        <source>Dibuja los puntos de la cuadrícula</source>
        <translation>Dibuixa els punts de la quadrícula</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Coordenada Y</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor del tablero a otro punto de la cuadrícula</source>
        <translation>Fletxes: porten el cursor del tauler a un altre punt de la quadrícula</translation>
    </message>
    <message>
        <source>Espacio, Intro: en el tablero, lo que hace un clic en el cursor</source>
        <translation>Espai, Retorn: al tauler, el que fa un clic al cursor</translation>
    </message>
</context>
<context>
    <name>VentanaVistas</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Amaga les línies auxiliars</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Mostra els errors</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultat de la comprovació</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Fitxer carregat</translation>
    </message>
    <message>
        <source>Señala los segmentos erróneos después de comprobar</source>
        <translation>Assenyala els segments erronis després de comprovar</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR</source>
        <translation>L&apos;EXERCICI NO TÉ FITXA DE LA SEVA PEÇA: LES SEVES OPCIONS DE L&apos;ALUMNE NO ES PODEN FIXAR</translation>
    </message>
    <message>
        <source>EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES</source>
        <translation>L&apos;ALUMNE NOMÉS POT CARREGAR LA PERSPECTIVA FINS QUE NO ES TORNIN A DESAR LES SEVES OPCIONS</translation>
    </message>
    <message>
        <source>LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL PROFESOR DEBE GUARDARLAS DE NUEVO</source>
        <translation>LES OPCIONS DE L&apos;ALUMNE D&apos;AQUEST EXERCICI ESTAN MALMESES: NOMÉS ES CARREGA LA PERSPECTIVA. EL PROFESSOR LES HA DE TORNAR A DESAR</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.</source>
        <translation>LA FITXA DE LA PEÇA D&apos;AQUEST EXERCICI NO ES POT LLEGIR.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.</source>
        <translation>LA FITXA DE LA PEÇA D&apos;AQUEST EXERCICI ESTÀ MALMESA: LI FALTEN LÍNIES.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.</source>
        <translation>LA FITXA DE LA PEÇA D&apos;AQUEST EXERCICI ESTÀ MALMESA: LI SOBRA LA LÍNIA %1.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES UNA LÍNEA «%2» VÁLIDA.</source>
        <extracomment>%2 is the key the line must start with, as &quot;CARGAR&quot;.</extracomment>
        <translation>LA FITXA DE LA PEÇA D&apos;AQUEST EXERCICI ESTÀ MALMESA: LA LÍNIA %1 NO ÉS UNA LÍNIA «%2» VÀLIDA.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1</source>
        <translation>LA FITXA DE LA PEÇA D&apos;AQUEST EXERCICI NO ES POT LLEGIR NI SUBSTITUIR: NO ÉS UN FITXER NORMAL. ESBORREU-LA: %1</translation>
    </message>
    <message>
        <source>¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES DEL ALUMNO?</source>
        <translation>VOLEU TORNAR A ESCRIURE LES SEVES OPCIONS DE L&apos;ALUMNE?</translation>
    </message>
    <message>
        <source>OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?</source>
        <translation>UN ALTRE PROGRAMA HA CANVIAT AQUEST EXERCICI DES QUE ES VAN OBRIR LES SEVES OPCIONS. VOLEU DESAR AQUESTES OPCIONS PER A L&apos;EXERCICI TAL COM ÉS ARA?</translation>
    </message>
    <message>
        <source>Con el teclado: Tab tras «Cargar» entra en las rejillas, las flechas mueven el cursor y Espacio hace un clic. F1: todas las teclas</source>
        <translation>Amb el teclat: Tab després de «Carregar» entra a les graelles, les fletxes mouen el cursor i Espai fa un clic. F1: totes les tecles</translation>
    </message>
    <message>
        <source>Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista a otra</source>
        <translation>Després de «Carregar», Tab entra a les graelles; Tab i Maj+Tab passen d&apos;una vista a una altra</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección</source>
        <translation>Fletxes: porten el cursor de la graella al lloc més proper en aquella direcció</translation>
    </message>
    <message>
        <source>Espacio, Intro: en una rejilla, lo que hace un clic en el cursor</source>
        <translation>Espai, Retorn: en una graella, el que fa un clic al cursor</translation>
    </message>
    <message>
        <source>ALZADO %1</source>
        <translation>ALÇAT %1</translation>
    </message>
    <message>
        <source>PLANTA %1</source>
        <translation>PLANTA %1</translation>
    </message>
    <message>
        <source>PERFIL %1</source>
        <translation>PERFIL %1</translation>
    </message>
    <message>
        <source>PERSPECTIVA %1</source>
        <translation>PERSPECTIVA %1</translation>
    </message>
    <message>
        <source>FALTAN LÍNEAS POR DIBUJAR: %1</source>
        <translation>FALTEN LÍNIES PER DIBUIXAR: %1</translation>
    </message>
    <message>
        <source>ELIGE EN LA LISTA EL EJERCICIO QUE ENTREGAS: SOLO SE ENTREGAN LOS EJERCICIOS DE LA LISTA</source>
        <translation>TRIA A LA LLISTA L&apos;EXERCICI QUE LLIURES: NOMÉS ES LLIUREN ELS EXERCICIS DE LA LLISTA</translation>
    </message>
    <message>
        <source>Entrega de %1: %2</source>
        <translation>Lliurament de %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No se conocen las vistas de este ejercicio</source>
        <translation>No es coneixen les vistes d&apos;aquest exercici</translation>
    </message>
    <message>
        <source>Carga antes un ejercicio</source>
        <translation>Carrega abans un exercici</translation>
    </message>
    <message>
        <source>%1 (construir la pieza)</source>
        <extracomment>The session&apos;s record of the reverse exercise: %1 is the exercise&apos;s name.</extracomment>
        <translation>%1 (construir la peça)</translation>
    </message>
</context>
<context>
    <name>basVistas</name>
    <message>
        <source>EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES EN %1</source>
        <translation>NO ES PODRÀ RECORDAR L&apos;IDIOMA TRIAT: NO ES PODEN DESAR ELS AJUSTAMENTS A %1</translation>
    </message>
    <message>
        <source>Uso: %1 [--datos CARPETA] [--idioma CÓDIGO] [--help] [--version]
  --datos CARPETA   la carpeta de las carpetas de ejercicios (si no, la
                    variable KALDOVIA_DATOS o la carpeta del programa)
  --idioma CÓDIGO   el idioma de esta sesión: %2
  --help            muestra esta ayuda
  --version         muestra la versión del programa
</source>
        <translation>Ús: %1 [--datos CARPETA] [--idioma CODI] [--help] [--version]
  --datos CARPETA   la carpeta de les carpetes d&apos;exercicis (si no, la
                    variable KALDOVIA_DATOS o la carpeta del programa)
  --idioma CODI     l&apos;idioma d&apos;aquesta sessió: %2
  --help            mostra aquesta ajuda
  --version         mostra la versió del programa
</translation>
    </message>
    <message>
        <source>%1: opción no válida: %2</source>
        <translation>%1: opció no vàlida: %2</translation>
    </message>
</context>
<context>
    <name>frmAjustes</name>
    <message>
        <source>Opciones del alumno</source>
        <translation>Opcions de l&apos;alumne</translation>
    </message>
    <message>
        <source>El alumno puede cargar</source>
        <translation>L&apos;alumne pot carregar</translation>
    </message>
    <message>
        <source>Vistas</source>
        <translation>Vistes</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Ofrecer «Mostrar errores»</source>
        <translation>Ofereix «Mostra els errors»</translation>
    </message>
    <message>
        <source>La pieza en 3D se puede ver:</source>
        <translation>La peça en 3D es pot veure:</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Después de comprobar</source>
        <translation>Després de comprovar</translation>
    </message>
    <message>
        <source>Siempre</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Tras una comprobación incorrecta, el alumno ve en rojo las líneas que ha dibujado mal y cuántas le faltan en cada vista; las que faltan no se dibujan nunca.</source>
        <translation>Després d&apos;una comprovació incorrecta, l&apos;alumne veu en vermell les línies que ha dibuixat malament i quantes li falten a cada vista; les que falten no es dibuixen mai.</translation>
    </message>
</context>
<context>
    <name>frmConstruirPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultat de la comprovació</translation>
    </message>
    <message>
        <source>Tu pieza (arrástrala para girarla)</source>
        <translation>La teva peça (arrossega-la per girar-la)</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Mostra els errors</translation>
    </message>
    <message>
        <source>Señala en las vistas los segmentos en que difiere tu pieza después de comprobar</source>
        <translation>Assenyala a les vistes els segments en què difereix la teva peça després de comprovar</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Refer</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprova</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Ver la pieza</source>
        <translation>Veure la peça</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Compara las vistas de tu pieza con las del ejercicio</source>
        <translation>Compara les vistes de la teva peça amb les de l&apos;exercici</translation>
    </message>
    <message>
        <source>Quita todos los cubos</source>
        <translation>Treu tots els cubs</translation>
    </message>
    <message>
        <source>Muestra en 3D la pieza del profesor</source>
        <translation>Mostra en 3D la peça del professor</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Y: deshacen y rehacen el último cambio</source>
        <translation>Ctrl+Z, Ctrl+Y: desfan i refan l&apos;últim canvi</translation>
    </message>
    <message>
        <source>TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA</source>
        <translation>LA TEVA PEÇA NO ÉS LA DEL PROFESSOR, PERÒ TÉ LES MATEIXES TRES VISTES: TAMBÉ ÉS CORRECTA</translation>
    </message>
    <message>
        <source>ALZADO</source>
        <translation>ALÇAT</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>PLANTA</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN %1</source>
        <translation>LES VISTES DE LA TEVA PEÇA NO SÓN LES DE L&apos;EXERCICI: NO COINCIDEIXEN %1</translation>
    </message>
    <message>
        <source>¿DESEA QUITAR TODOS LOS CUBOS DE LA PIEZA?</source>
        <translation>VOLEU TREURE TOTS ELS CUBS DE LA PEÇA?</translation>
    </message>
</context>
<context>
    <name>frmEscalas</name>
    <message>
        <source>Realidad</source>
        <translation>Realitat</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plànol</translation>
    </message>
    <message>
        <source>Escalas:</source>
        <translation>Escales:</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation>Escala-ho</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a esta escala</source>
        <translation>Dibuixa al plànol les línies del tauler a aquesta escala</translation>
    </message>
    <message>
        <source>El factor de escala que usa Escalar</source>
        <translation>El factor d&apos;escala que fa servir Escalar</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a la escala escrita</source>
        <translation>Dibuixa al plànol les línies del tauler a l&apos;escala escrita</translation>
    </message>
    <message>
        <source>Borrar plano</source>
        <translation>Esborra el plànol</translation>
    </message>
</context>
<context>
    <name>frmHojaEjercicios</name>
    <message>
        <source>Ejercicios de la hoja (Espacio marca o desmarca):</source>
        <translation>Exercicis del full (Espai marca o desmarca):</translation>
    </message>
    <message>
        <source>Ejercicios de la hoja</source>
        <translation>Exercicis del full</translation>
    </message>
    <message>
        <source>Los ejercicios marcados van en la hoja, en el orden de la lista</source>
        <translation>Els exercicis marcats van al full, en l&apos;ordre de la llista</translation>
    </message>
    <message>
        <source>Piezas al azar</source>
        <translation>Peces a l&apos;atzar</translation>
    </message>
    <message>
        <source>Cuántas piezas al azar</source>
        <translation>Quantes peces a l&apos;atzar</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Añade a la lista piezas al azar del nivel elegido, cada una con su número</source>
        <translation>Afegeix a la llista peces a l&apos;atzar del nivell triat, cadascuna amb el seu número</translation>
    </message>
    <message>
        <source>La hoja da dibujado</source>
        <translation>El full dona dibuixat</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Lo que no se da lo dibuja el alumno</source>
        <translation>El que no es dona ho dibuixa l&apos;alumne</translation>
    </message>
    <message>
        <source>Con las soluciones</source>
        <translation>Amb les solucions</translation>
    </message>
    <message>
        <source>Tras los ejercicios, una hoja con la solución de cada uno</source>
        <translation>Després dels exercicis, un full amb la solució de cadascun</translation>
    </message>
    <message>
        <source>Ejercicios en la hoja</source>
        <translation>Exercicis al full</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Desar PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Espacio: en la lista, marca o desmarca el ejercicio</source>
        <translation>Espai: a la llista, marca o desmarca l&apos;exercici</translation>
    </message>
    <message>
        <source>Marca lo que da la hoja: sin nada dibujado no hay ejercicio.</source>
        <translation>Marca el que dona el full: sense res dibuixat no hi ha exercici.</translation>
    </message>
    <message numerus="yes">
        <source>%n ejercicios en la hoja.</source>
        <translation>
            <numerusform>%n exercici al full.</numerusform>
            <numerusform>%n exercicis al full.</numerusform>
        </translation>
    </message>
    <message>
        <source>NO SE PUEDE HACER LA HOJA: «%1»: %2</source>
        <extracomment>%1 is the exercise&apos;s name; %2 what is wrong with its file.</extracomment>
        <translation>NO ES POT FER EL FULL: «%1»: %2</translation>
    </message>
    <message>
        <source>Ejercicio %1 de %2</source>
        <translation>Exercici %1 de %2</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR LA HOJA: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>IMPOSSIBLE IMPRIMIR EL FULL: NO HI HA IMPRESSORA PREDETERMINADA O NO HA ACCEPTAT LA FEINA</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA HOJA EN %1</source>
        <translation>IMPOSSIBLE DESAR EL FULL A %1</translation>
    </message>
</context>
<context>
    <name>frmPerspectivas</name>
    <message>
        <source>Ocultar vistas</source>
        <translation>Amaga les vistes</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>LIMPIAR LA PANTALLA</source>
        <translation>NETEJA LA PANTALLA</translation>
    </message>
    <message>
        <source>EJECUTAR</source>
        <translation>EXECUTA</translation>
    </message>
    <message>
        <source>Valor de tiempo incorrecto</source>
        <translation>Valor de temps incorrecte</translation>
    </message>
    <message>
        <source>Dibujo de la figura</source>
        <translation>Dibuix de la figura</translation>
    </message>
    <message>
        <source>Vistas de la figura</source>
        <translation>Vistes de la figura</translation>
    </message>
    <message>
        <source>Segundos entre dos pasos de la animación</source>
        <translation>Segons entre dos passos de l&apos;animació</translation>
    </message>
</context>
<context>
    <name>frmPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Cubos: %1. Trazos del ejercicio de VISTAS 2: %2</source>
        <translation>Cubs: %1. Traços de l&apos;exercici de VISTES 2: %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <extracomment>Strokes used out of those the exercise can hold: &quot;12 de 50&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>más de %1, no se puede guardar</source>
        <translation>més de %1, no es pot desar</translation>
    </message>
    <message>
        <source>LA PIEZA NO TIENE NINGUN CUBO</source>
        <translation>LA PEÇA NO TÉ CAP CUB</translation>
    </message>
    <message>
        <source>LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): NO SE PUEDE GUARDAR</source>
        <translation>LA PEÇA NECESSITA MÉS TRAÇOS DELS QUE CABEN A VISTES 2 (%1): NO ES POT DESAR</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO</source>
        <translation>NO S&apos;HA POGUT DESAR L&apos;EXERCICI DE VISTES 2, AIXÍ QUE TAMPOC S&apos;HA DESAT EL DE VISTES: LA PEÇA NO S&apos;HA DESAT</translation>
    </message>
    <message>
        <source>LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN VISTAS 2</source>
        <translation>LA PEÇA S&apos;HA DESAT A VISTES, PERÒ NO S&apos;HA POGUT DESAR A VISTES 2</translation>
    </message>
    <message>
        <source>LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D</source>
        <translation>LA PEÇA TÉ UN BUIT QUE NO ES VEU EN CAP DIBUIX DE L&apos;EXERCICI: L&apos;ALUMNE NOMÉS EL PODRÀ VEURE A LA VISTA 3D</translation>
    </message>
</context>
<context>
    <name>frmPieza3D</name>
    <message>
        <source>Posición inicial</source>
        <translation>Posició inicial</translation>
    </message>
    <message>
        <source>Vuelve a ver la pieza como en la perspectiva del ejercicio</source>
        <translation>Torna a veure la peça com en la perspectiva de l&apos;exercici</translation>
    </message>
    <message>
        <source>Ver aristas ocultas</source>
        <translation>Mostra les arestes ocultes</translation>
    </message>
    <message>
        <source>Flechas: giran la pieza</source>
        <translation>Fletxes: giren la peça</translation>
    </message>
    <message>
        <source>+, -: la acercan y la alejan</source>
        <translation>+, -: l&apos;acosten i l&apos;allunyen</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Alçat</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla de frente</source>
        <translation>Gira la peça fins a veure-la de front</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde arriba</source>
        <translation>Gira la peça fins a veure-la des de dalt</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde la izquierda</source>
        <translation>Gira la peça fins a veure-la des de l&apos;esquerra</translation>
    </message>
    <message>
        <source>1, 2, 3: la giran hasta el alzado, la planta y el perfil; 0: hasta la posición inicial</source>
        <translation>1, 2, 3: la giren fins a l&apos;alçat, la planta i el perfil; 0: fins a la posició inicial</translation>
    </message>
    <message>
        <source>No se conoce la pieza de este ejercicio</source>
        <translation>No es coneix la peça d&apos;aquest exercici</translation>
    </message>
    <message>
        <source>El profesor no ofrece la pieza en 3D en este ejercicio</source>
        <translation>El professor no ofereix la peça en 3D en aquest exercici</translation>
    </message>
    <message>
        <source>La pieza en 3D se podrá ver después de comprobar</source>
        <translation>La peça en 3D es podrà veure després de comprovar</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>DIBUJAR PERSPECTIVAS</source>
        <translation>DIBUIXAR PERSPECTIVES</translation>
    </message>
    <message>
        <source>PERSPECTIVAS Y VISTAS</source>
        <translation>PERSPECTIVES I VISTES</translation>
    </message>
    <message>
        <source>PRUEBAS</source>
        <translation>PROVES</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DIBUIXAR</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>ESCALES</translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation>SURT</translation>
    </message>
    <message>
        <source>DIBUJO TÉCNICO</source>
        <translation>DIBUIX TÈCNIC</translation>
    </message>
    <message>
        <source>Vistas y perspectivas para Educación Secundaria</source>
        <translation>Vistes i perspectives per a Educació Secundària</translation>
    </message>
    <message>
        <source>Sistema diédrico, perspectiva isométrica y caballera</source>
        <translation>Sistema dièdric, perspectiva isomètrica i cavallera</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>Versió 1.0</translation>
    </message>
    <message>
        <source>Software libre con licencia MIT</source>
        <translation>Programari lliure amb llicència MIT</translation>
    </message>
    <message>
        <source>Proyecto KALDOVIA</source>
        <translation>Projecte KALDOVIA</translation>
    </message>
    <message>
        <source>Idioma (al volver a abrir el programa):</source>
        <translation>Idioma (en tornar a obrir el programa):</translation>
    </message>
    <message>
        <source>Figuras que se dibujan paso a paso en perspectiva</source>
        <translation>Figures que es dibuixen pas a pas en perspectiva</translation>
    </message>
    <message>
        <source>Dibujar las vistas de una pieza en perspectiva isométrica</source>
        <translation>Dibuixar les vistes d&apos;una peça en perspectiva isomètrica</translation>
    </message>
    <message>
        <source>Unir puntos para dibujar las vistas de una pieza</source>
        <translation>Unir punts per dibuixar les vistes d&apos;una peça</translation>
    </message>
    <message>
        <source>Dibujar líneas y círculos sobre una cuadrícula</source>
        <translation>Dibuixar línies i cercles sobre una quadrícula</translation>
    </message>
    <message>
        <source>Dibujar y ver el dibujo a escala en un plano</source>
        <translation>Dibuixar i veure el dibuix a escala en un plànol</translation>
    </message>
    <message>
        <source>Cerrar el programa</source>
        <translation>Tancar el programa</translation>
    </message>
    <message>
        <source>Emblema del programa: un cubo en perspectiva isométrica</source>
        <translation>Emblema del programa: un cub en perspectiva isomètrica</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10: elegir el idioma</source>
        <translation>Menú, Maj+F10: triar l&apos;idioma</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>RESULTATS DE LA CLASSE</translation>
    </message>
    <message>
        <source>Las comprobaciones y entregas de los alumnos en la carpeta de datos</source>
        <translation>Les comprovacions i els lliuraments dels alumnes a la carpeta de dades</translation>
    </message>
</context>
<context>
    <name>frmResultadosClase</name>
    <message>
        <source>sin límite</source>
        <translation>sense límit</translation>
    </message>
    <message>
        <source>&amp;Grupo:</source>
        <translation>&amp;Grup:</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;Des de:</translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation>&amp;Fins a:</translation>
    </message>
    <message>
        <source>Resultados de la clase</source>
        <translation>Resultats de la classe</translation>
    </message>
    <message>
        <source>Una fila por alumno y una columna por ejercicio; Intro o doble clic abre la entrega</source>
        <translation>Una fila per alumne i una columna per exercici; Retorn o doble clic obre el lliurament</translation>
    </message>
    <message>
        <source>«2.ª de 3»: correcto en la 2.ª de 3 comprobaciones; «no (3)»: 3 comprobaciones, todavía no es correcto; «E»: entregado, doble clic para verlo.</source>
        <translation>«2a de 3»: correcte a la 2a de 3 comprovacions; «no (3)»: 3 comprovacions, encara no és correcte; «L»: lliurat, doble clic per veure&apos;l.</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualitzar</translation>
    </message>
    <message>
        <source>Lee de nuevo los resultados de la carpeta de la clase</source>
        <translation>Torna a llegir els resultats de la carpeta de la classe</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Guarda la tabla para una hoja de cálculo</source>
        <translation>Desa la taula per a un full de càlcul</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Imprime la tabla y el gráfico</source>
        <translation>Imprimeix la taula i el gràfic</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Desar PDF</translation>
    </message>
    <message>
        <source>Guarda la tabla y el gráfico en un PDF</source>
        <translation>Desa la taula i el gràfic en un PDF</translation>
    </message>
    <message>
        <source>Borrar alumno</source>
        <translation>Esborrar alumne</translation>
    </message>
    <message>
        <source>Borra las comprobaciones y entregas del alumno elegido</source>
        <translation>Esborra les comprovacions i els lliuraments de l&apos;alumne triat</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER: %1</source>
        <translation>LA CARPETA DE RESULTATS DE LA CLASSE NO ES POT LLEGIR: %1</translation>
    </message>
    <message>
        <source>Todos los grupos</source>
        <translation>Tots els grups</translation>
    </message>
    <message numerus="yes">
        <source>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</source>
        <translation>
            <numerusform>%n LÍNIA DELS RESULTATS ESTÀ MALMESA I NO S&apos;HA COMPTAT.</numerusform>
            <numerusform>%n LÍNIES DELS RESULTATS ESTAN MALMESES I NO S&apos;HAN COMPTAT.</numerusform>
        </translation>
    </message>
    <message>
        <source>LOS RESULTADOS DE %1 NO SE PUEDEN LEER: %2</source>
        <translation>ELS RESULTATS DE %1 NO ES PODEN LLEGIR: %2</translation>
    </message>
    <message>
        <source>%1 NO HA ENTREGADO «%2»</source>
        <translation>%1 NO HA LLIURAT «%2»</translation>
    </message>
    <message>
        <source>LA ENTREGA NO SE PUEDE LEER: %1</source>
        <translation>EL LLIURAMENT NO ES POT LLEGIR: %1</translation>
    </message>
    <message>
        <source>ELIJA EN LA TABLA EL ALUMNO CUYOS RESULTADOS DESEA BORRAR</source>
        <translation>TRIEU A LA TAULA L&apos;ALUMNE DE QUI VOLEU ESBORRAR ELS RESULTATS</translation>
    </message>
    <message>
        <source>¿DESEA BORRAR TODAS LAS COMPROBACIONES Y ENTREGAS DE %1? NO SE PODRÁN RECUPERAR</source>
        <translation>VOLEU ESBORRAR TOTES LES COMPROVACIONS I ELS LLIURAMENTS DE %1? NO ES PODRAN RECUPERAR</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO BORRAR TODO LO DE %1 EN %2: LO QUE QUEDA SIGUE COMO ESTABA</source>
        <translation>NO S&apos;HA POGUT ESBORRAR TOT EL DE %1 A %2: EL QUE QUEDA CONTINUA COM ESTAVA</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA TABLA EN %1</source>
        <translation>IMPOSSIBLE DESAR LA TAULA A %1</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>IMPOSSIBLE IMPRIMIR: NO HI HA IMPRESSORA PREDETERMINADA O NO HA ACCEPTAT LA FEINA</translation>
    </message>
    <message>
        <source>%1 (%2; desde %3 hasta %4)</source>
        <translation>%1 (%2; des de %3 fins a %4)</translation>
    </message>
    <message>
        <source>Intro, doble clic: abre la entrega de la casilla elegida</source>
        <translation>Retorn, doble clic: obre el lliurament de la casella triada</translation>
    </message>
    <message>
        <source>Flechas: de una casilla a otra de la tabla</source>
        <translation>Fletxes: d&apos;una casella a una altra de la taula</translation>
    </message>
</context>
<context>
    <name>frmVistasIsoImprimir</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Amaga les línies auxiliars</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Desa en PDF</translation>
    </message>
    <message>
        <source>Imposible imprimir el formulario.</source>
        <translation>No es pot imprimir el full.</translation>
    </message>
    <message>
        <source>Imposible guardar el formulario en %1.</source>
        <translation>No es pot desar el full a %1.</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultat de la comprovació</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>Fitxer carregat</translation>
    </message>
    <message>
        <source>Imprimir una página de prueba</source>
        <translation>Imprimeix una pàgina de prova</translation>
    </message>
    <message>
        <source>Con la solución</source>
        <translation>Amb la solució</translation>
    </message>
    <message>
        <source>Añade una segunda hoja con la solución del ejercicio</source>
        <translation>Afegeix un segon full amb la solució de l&apos;exercici</translation>
    </message>
    <message>
        <source>SOLUCIÓN</source>
        <translation>SOLUCIÓ</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Amaga les línies auxiliars</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF varios ejercicios de la lista o piezas al azar, con sus soluciones</source>
        <translation>Imprimeix o desa en PDF diversos exercicis de la llista o peces a l&apos;atzar, amb les seves solucions</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico2</name>
    <message>
        <source>Deshacer</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Ocultar puntos</source>
        <translation>Amaga els punts</translation>
    </message>
    <message>
        <source>Trazos dibujados</source>
        <translation>Traços dibuixats</translation>
    </message>
    <message>
        <source>Une con trazos los puntos que se pulsen, uno tras otro</source>
        <translation>Uneix amb traços els punts que es premin, l&apos;un darrere l&apos;altre</translation>
    </message>
    <message>
        <source>Borra el trazo entre los dos puntos que se pulsen</source>
        <translation>Esborra el traç entre els dos punts que es premin</translation>
    </message>
    <message>
        <source>Quita el último trazo dibujado</source>
        <translation>Treu l&apos;últim traç dibuixat</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCICI INCORRECTE</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>punts</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segments</translation>
    </message>
</context>
</TS>
