#!/usr/bin/env python3
"""Writes assets/book/edition.txt, the stand-in edition of the book.

The published text of the rubai is not in this repository.  Until it is, the
program is built with this stand-in: 2632 rubai composed for it from the verse
below, the translators' names and the program's own texts, laid out exactly as
the real edition is, so that the reader, its navigation and its layout can be
worked on and tested with text of the same shape.

Every rubai is put together from a rhyme family (lines 1, 2 and 4, AABA) and a
free third line.  The choice is made by a small integer generator with a fixed
seed, so the output is the same, byte for byte, on every Python 3.9 or later.
A handful of rubai with a particular shape are written out in full.

Usage:
    python3 tools/make-standin-edition.py          write the edition
    python3 tools/make-standin-edition.py --check  only compare with the file
"""

import hashlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "assets" / "book" / "edition.txt"
REGENERATE = "python3 tools/make-standin-edition.py"

RUBAI_COUNT = 2632
ENTRY_COUNT = 2642
TRANSLATOR_COUNT = 47

# Rubai whose text stops right after the fourth line, and the one that carries
# a stray carriage return after its closing blank line.  The book has them so,
# and the reader must cope.
NO_LINE_END = (1957, 1964, 1966, 1968)
EXTRA_CR = (1741,)

# Rubai whose first line is short (under 27 characters); all others are longer.
SHORT_FIRST = (220, 251, 1342, 1668, 1940, 1942, 1974, 1985, 1991, 1995, 2024)
SHORT_FIRST_LIMIT = 27

MIN_TEXT, MAX_TEXT = 109, 255
MAX_LINE = 69

# ---------------------------------------------------------------------------
# Verse.  Each family shares one rhyme; every line is a clause of its own and
# may open the rubai, follow the first line or close it.
# ---------------------------------------------------------------------------

FAMILIES = [
    [  # -ах
        "Сегодня ты султан, а завтра - прах.",
        "Кувшин поёт у мастера в руках.",
        "Вино горит на розовых устах.",
        "Поёт влюблённый соловей в садах.",
        "Следы царей теряются в песках.",
        "Никто не вечен в мчащихся веках.",
    ],
    [  # -на
        "Налей мне, виночерпий, чашу до дна.",
        "Мне в эту ночь, как прежде, не до сна.",
        "Над кабаком плывёт в ночи луна.",
        "За краем чаши - вечность и тишина.",
        "Проходит всё, пройдёт и эта весна.",
        "Нам жизнь дана короткая, одна.",
    ],
    [  # -ой
        "Кто спорит, друг, с изменчивой судьбой?",
        "Опять шиповник зацветёт весной.",
        "Недолог праздник в юдоли земной.",
        "Кувшин с вином серебрится под луной.",
        "Лишь в погребке нашёл я свой покой.",
        "Весь мир - ничто, любимая, перед тобой.",
    ],
    [  # -ить
        "Пока ты жив, не уставай любить.",
        "Никто не знает, сколько нам ещё жить.",
        "Вино дано нам, чтоб печаль забыть.",
        "Судьба прядёт для нас непрочную нить.",
        "Гончар не устаёт кувшины лепить.",
        "Налей, мой друг, сегодня будем пить!",
    ],
    [  # -ал
        "Наполни до краёв пустой бокал.",
        "Всю жизнь учился я - и ничего не знал.",
        "Я смысл бытия в учёных книгах искал.",
        "От мудрых споров я давно устал.",
        "Никто меня на этот пир не звал.",
        "Рассвет над кабаком опять настал.",
    ],
    [  # -ет
        "Мудрец молчит, и где найти ответ?",
        "От тех, кто жил до нас, простыл и след.",
        "Над чашею пустою брезжит рассвет.",
        "Вино в кувшине - мой единственный свет.",
        "Песок отмерит нам немного лет.",
        "Пей и люби - вот мудреца совет.",
    ],
    [  # -ина
        "Ты, гордый шах, - всего лишь та же глина.",
        "Играет луч на донышке кувшина.",
        "В тумане спит цветущая долина.",
        "У всех печалей есть одна причина.",
        "Прошла уже и жизни половина.",
        "Над нами неба синяя пучина.",
    ],
    [  # -да
        "Уходит жизнь, как талая вода.",
        "Летят, не возвращаясь, наши года.",
        "Ушедший день не возвратится никогда.",
        "Любимая не будет рядом всегда.",
        "Над кабаком горит одна звезда.",
        "Когда вино в руке, не страшна беда.",
    ],
    [  # -ень
        "Лови, мой друг, сегодняшний день.",
        "Мы все пройдём по свету, словно тень.",
        "Прохладна виноградной лозы сень.",
        "Жизнь - шаткая, неверная ступень.",
        "Учиться мудрости мне нынче лень.",
        "В ночном саду благоухает сирень.",
    ],
    [  # -ёт
        "Мудрец в часы печали молча пьёт.",
        "Над розой соловей всю ночь поёт.",
        "Кувшин вина нас в погребе ждёт.",
        "Никто не знает, что за ночью придёт.",
        "Несёт нас время, не спросясь, вперёд.",
        "Всё, что пришло, однажды, друг, уйдёт.",
    ],
    [  # -ар
        "Из праха нас когда-то вылепил гончар.",
        "Вино - небес неоценимый дар.",
        "В кувшине спит веселья тайный жар.",
        "Весь этот мир - шумящий пёстрый базар.",
        "Богатство, слава - всё пройдёт, как угар.",
        "Нет в мире сладостней любовных чар.",
    ],
    [  # -ечь
        "Темна и многословна мудрых речь.",
        "Коса струится с тонких милых плеч.",
        "Зачем богатство копить и беречь?",
        "Не нужен мне ни щит, ни острый меч.",
        "Вину в кувшине суждено течь.",
        "Всем нам когда-то в эту глину лечь.",
    ],
    [  # -ога
        "Одна у всех живущих дорога.",
        "Кабак открыт, и я у порога.",
        "Нам жить на свете суждено немного.",
        "Не суди, мудрец, людей так строго.",
        "В душе моей печаль и тревога.",
        "Без чаши жизнь скупа и убога.",
    ],
    [  # -ам
        "Что будет завтра - неизвестно нам.",
        "Я чашу полную протягиваю вам.",
        "Никто не знает, что нас ждёт там.",
        "Я в этот мир явился не сам.",
        "Прильни, о роза, к жаждущим устам.",
        "Не долетают жалобы к небесам.",
    ],
    [  # -овь
        "Превыше всех сокровищ - любовь.",
        "Вино играет, как живая кровь.",
        "Пришла весна, и роза дышит вновь.",
        "Изогнута над чашей тонкая бровь.",
        "Кувшин вина, мой друг, нам приготовь.",
        "Судьбе, мой друг, напрасно не прекословь.",
    ],
    [  # -ка
        "Уносит наши годы быстрая река.",
        "Пусть чашу держит твёрдая рука.",
        "Плывут над кабаком седые облака.",
        "Без милой сердце гложет тоска.",
        "Налей, мой друг, - ведь мы живы пока.",
        "Звучит, как песня, древняя строка.",
    ],
    [  # -ом
        "Наполни чашу розовым вином.",
        "Пей нынче - не откладывай на потом.",
        "Весна цветёт и дышит всё кругом.",
        "Вся жизнь земная кажется сном.",
        "Кабак мне - и приют, и отчий дом.",
        "Не спрашивай, мудрец, меня о том.",
    ],
    [  # -ец
        "Всё знать о мире хочет мудрец.",
        "У всех дорог один и тот же конец.",
        "Из роз весенних - лучший мне венец.",
        "Молчит о нашей участи творец.",
        "Над сундуком трясётся старый скупец.",
        "Кто пить не хочет в юности - глупец.",
    ],
    [  # -ле
        "Недолго нам гостить на этой земле.",
        "Горит фонарь кабацкий во мгле.",
        "Кувшин и хлеб на глиняном столе.",
        "Играет солнце в розовом стекле.",
        "Огонь страстей потухнет в золе.",
        "Наш век промчится, как гонец в седле.",
    ],
    [  # -ос
        "Нет в мире краше утренних роз.",
        "Вино - лекарство от горьких слёз.",
        "Никто не разрешил мой вечный вопрос.",
        "Мне ветер запах сада принёс.",
        "Ушедших всех поток времён унёс.",
        "Не страшен пьющему раскат небесных гроз.",
    ],
    [  # -ир
        "Как караван-сарай - наш бренный мир.",
        "Пока мы живы - продолжаем пир!",
        "Мне чаша полная - единственный кумир.",
        "Уходит в глину нищий и эмир.",
        "Звезда горит, как драгоценный сапфир.",
    ],
    [  # -ок
        "Дай мне вина последний глоток.",
        "Раскрылся в утреннем саду цветок.",
        "Светлеет над пустынею восток.",
        "Века, как воду, впитывает песок.",
        "Уносит нас стремительный поток.",
        "Отпущен нам недолгий, краткий срок.",
    ],
    [  # -ица
        "Душа моя - как пленная птица.",
        "У жизни есть последняя граница.",
        "Мне ночью сад весенний снится.",
        "Блаженство наше лишь мгновенье длится.",
        "Перевернётся жизни страница.",
        "Весь этот мир - глухая темница.",
    ],
    [  # -ада
        "Нет ничего прекраснее сада.",
        "Вино - за все страданья награда.",
        "Течёт в вечерних сумерках прохлада.",
        "Ты, чаша, - мне последняя отрада.",
        "Мне рая обещанного не надо.",
        "Меж роз и лоз - любовная услада.",
    ],
    [  # -ан
        "Пылает, словно чаша, тюльпан.",
        "Встаёт над кабаком рассветный туман.",
        "Все обещанья неба - лишь обман.",
        "Проходит мимо жизни караван.",
        "Вина и роз мне сладок дурман.",
        "Ушёл во прах и гордый султан.",
    ],
    [  # -ель
        "Мне голову кружит весенний хмель.",
        "Могила - наша вторая колыбель.",
        "Поёт в саду пастушеская свирель.",
        "Опять цветёт над городом апрель.",
        "Никто не знает, где у жизни цель.",
        "Закружит прах осенняя метель.",
    ],
    [  # -ять
        "Нам тайну бытия вовек не понять.",
        "Весна вернулась, тёплая, опять.",
        "Ушедших дней не повернуть вспять.",
        "Хочу тебя, любимая, обнять.",
        "Вина и песен нам у жизни не отнять.",
        "Не стоит завтрашнего дня нам ждать.",
    ],
    [  # -ру
        "Я весел нынче на шумном пиру.",
        "Погаснут свечи ближе к утру.",
        "Не знаю я, когда и где умру.",
        "Я чашу полную, смеясь, беру.",
        "Судьба ведёт с людьми свою игру.",
        "Я пью вино в полуденном жару.",
    ],
    [  # -ыли
        "Мы вышли все из праха и из пыли.",
        "Цари и мудрецы здесь тоже были.",
        "Ушедших всех давно уже забыли.",
        "Вчера мы здесь вино с тобою пили.",
        "Нас розы и кувшины так любили!",
        "Века над нашим прахом застыли.",
    ],
    [  # -асть
        "Проходит, как похмелье, всякая власть.",
        "В крови, как хмель, играет сладкая страсть.",
        "Звезде дано с небес однажды пасть.",
        "Не страшна с вином любая напасть.",
        "Дана судьбой у каждого своя часть.",
    ],
    [  # -ей
        "Зову на пир я старых друзей.",
        "Не сосчитать промчавшихся дней.",
        "Не верь словам учёных людей.",
        "Наполни чашу, друг мой, поскорей!",
        "В саду поёт о розе соловей.",
        "Пыль на дороге - прах былых царей.",
    ],
    [  # -та
        "Недолговечна всякая красота.",
        "За гранью чаши - только пустота.",
        "Всё в этом мире - только суета.",
        "Вино давно пригубили мои уста.",
        "Душа моя, как чаша хрусталя, чиста.",
        "Несбыточна, как сон, моя мечта.",
    ],
    [  # -ин
        "Наполнен влагой пурпурной кувшин.",
        "Я в этом мире странствую один.",
        "Сегодня раб, а завтра - господин.",
        "Мудрец глядит с заоблачных вершин.",
        "Не стыдно пить вино и в пору седин.",
        "Душа полна неведомых глубин.",
    ],
    [  # -уть
        "Короток, друг, земной наш путь.",
        "Тоской наполнена моя грудь.",
        "Никто не понял жизни тайную суть.",
        "Ушедших лет нам не вернуть.",
        "Присядь со мной в тени, чтоб отдохнуть.",
        "О завтрашнем, мой друг, забудь!",
    ],
    [  # -ор
        "Оставь, мудрец, ненужный спор.",
        "Пленил меня любимой нежный взор.",
        "На чаше - древний, стёртый узор.",
        "Встаёт заря из-за далёких гор.",
        "Над степью - синий вечный простор.",
        "В ночи пастуший теплится костёр.",
    ],
    [  # -ты
        "Растают, словно дым, мои мечты.",
        "Из нашей глины вырастут цветы.",
        "Прекрасней всех на свете только ты.",
        "Боюсь я, друг, холодной пустоты.",
        "Нет в мире совершенной красоты.",
        "Сорвётся всякий с горней высоты.",
    ],
    [  # -ол
        "Для пира нынче накрыт наш стол.",
        "Я в этот мир не волею пришёл.",
        "Мой друг вчера в обитель праха ушёл.",
        "Сегодня новый шах взошёл на престол.",
        "Я истину лишь в чаше нашёл.",
        "Туман ночной спустился в тихий дол.",
    ],
    [  # -енье
        "Вся наша жизнь - короткое мгновенье.",
        "Вино дарует сладкое забвенье.",
        "Меня терзает вечное сомненье.",
        "В груди моей тревога и волненье.",
        "Мне чаша полная дарит вдохновенье.",
        "В любви одной - для сердца спасенье.",
    ],
    [  # -ала
        "У мира нет конца и нет начала.",
        "Меня вино от скорби спасало, бывало.",
        "Мне жизни, как вина, всё будет мало.",
        "Моё от мудрости сердце устало.",
        "Всё, что копил скупец, пропало.",
        "Вчера был шах - и шаха не стало.",
    ],
    [  # -ает
        "Как снег весенний, жизнь наша тает.",
        "Никто пути грядущего не знает.",
        "Под солнцем роза быстро увядает.",
        "На свете всё, мой друг, бывает.",
        "В кувшине влага алая играет.",
        "Всё, что имеем, бесследно пропадает.",
    ],
    [  # -ило
        "Не жаль того, что с нами было.",
        "Нас всех в конце приемлет могила.",
        "Взошло над садом дневное светило.",
        "Вино в забытой чаше остыло.",
        "В вине - веселье, юность и сила.",
        "Ушло всё то, что было мне мило.",
    ],
    [  # -ечно
        "Ничто под этим небом не вечно.",
        "Всё в этом мире быстротечно.",
        "Гуляки в кабаке живут беспечно.",
        "Вращается колесо небес бесконечно.",
        "Я друга встретил нынче сердечно.",
        "Мы все уйдём, мой друг, конечно.",
    ],
    [  # -ра
        "Мы все - лишь глина в руке гончара.",
        "Не вспоминай, что было вчера.",
        "Налей вина, мой друг, - настала пора.",
        "Сидим в кабаке с самого утра.",
        "Вся жизнь - небес изменчивая игра.",
        "Звенит фонтан посреди двора.",
    ],
    [  # -ела
        "Душа уйдёт, оставив бренное тело.",
        "Пить - вот единственное верное дело.",
        "Бери у жизни радость смело.",
        "Всё, что цвело вчера, уже истлело.",
        "Над розой пташка звонко запела.",
        "Вино допито, чаша опустела.",
    ],
    [  # -ил
        "Я многое на этом свете позабыл.",
        "Я в жизни лишь одну тебя любил.",
        "Я чашу горькую до дна испил.",
        "Не трать напрасно, друг, душевных сил.",
        "Кто не любил, тот, верно, и не жил.",
        "Весь мир - лишь ряд безвестных могил.",
    ],
    [  # -он
        "Вся жизнь - лишь краткий и неверный сон.",
        "Из глины слышен тихий, жалобный стон.",
        "Вчера султан - сегодня пуст его трон.",
        "Мне сладок чаш и струн весёлый звон.",
        "Луна взошла на тёмный небосклон.",
        "Один для всех живущих есть закон.",
    ],
    [  # -ну
        "Я славлю чашей раннюю весну.",
        "Смотрю, хмелея, на полную луну.",
        "Прости мне, друг, невольную вину.",
        "Я слушаю с вином ночную тишину.",
        "Печаль моя в вине идёт ко дну.",
        "Я пью за тебя - за тебя одну.",
    ],
    [  # -я
        "Со мною пьют весёлые друзья.",
        "Нам вечно жить на свете нельзя.",
        "Темна загадка нашего бытия.",
        "Примет нас всех, как мать, земля.",
        "Из кувшина льётся алая струя.",
    ],
    [  # -но
        "Налей мне в чашу красное вино.",
        "Нам знать грядущее не дано.",
        "Ушли мои друзья во прах давно.",
        "Что шах, что нищий - в глине всё одно.",
        "Луна глядит в открытое окно.",
        "Из праха вновь прорастает зерно.",
    ],
    [  # -од
        "Вращается над нами небосвод.",
        "Проходит день, за ним проходит год.",
        "Встречаю с чашей солнечный восход.",
        "Придёт и наш, мой друг, черёд.",
        "Шумит на площади базарной народ.",
        "Кружится звёзд небесный хоровод.",
    ],
]

# Third lines: unrhymed, the turn of the rubai before its closing line.
THIRD_LINES = [
    "Пока в светильнике не догорел фитиль,",
    "Не спрашивай, что будет впереди,",
    "Не верь ни звёздам, ни пустым речам,",
    "Ты видишь: роза вянет на ветру,",
    "Гончар не знает, чью он месит глину,",
    "Мудрец молчит, а чаша говорит,",
    "Один лишь миг даётся нам, мой друг,",
    "Взгляни, как быстро тают облака,",
    "Всё, чем владеешь, отнимет время,",
    "Пока ты молод, пока горяч твой пыл,",
    "Сегодня - наше, завтра - не для нас,",
    "Не жди наград от неба и людей,",
    "Рассыпался дворец, и в нём бурьян растёт,",
    "Когда уйдём, никто не вспомнит нас,",
    "Учёный спорит, пьяница поёт,",
    "Кувшин, что пьём, был прежде человеком,",
    "Пусть мир шумит и спорит о пустом,",
    "Взгляни на небо - и оно пьяно,",
    "Судьба слепа, и колесо её скрипит,",
    "Не плачь о том, что не вернётся вновь,",
    "Ещё звенит струна в руке певца,",
    "Пока рука способна чашу поднять,",
    "Ни трон, ни книги не спасут от тлена,",
    "О чём жалеть? Ушедшее - не наше,",
    "Пусть набожный твердит о райских кущах,",
    "Спросил я глину: где твой мастер, где?",
    "Не трать себя на гнев и на обиду,",
    "Весь опыт мудрецов - лишь горсть песка,",
    "Подай мне руку, друг, и чашу подай,",
    "Кто знает, чей в земле покоится прах?",
    "Звезда упала, ночь уже светлей,",
    "Весенний ветер лепестки несёт,",
    "Вчерашний день ушёл, а завтра - далеко,",
    "Бегут часы, и мы бежим за ними,",
    "Живи, пока ты жив, - мой друг, не медли,",
    "Напрасно слушать проповедь ханжи,",
    "Что толку в знаньях, если сердце спит?",
    "Раскрой глаза - весна стоит у двери,",
    "Скупец копил, но всё досталось моли,",
    "Луна пьяна, и звёзды пьяны тоже,",
    "Я был в гостях у мудрых и у пьяных,",
    "Когда-то этот кубок был царём,",
    "Ты спросишь, в чём же мудрость? Отвечаю:",
    "Не торопись, но и не медли слишком,",
    "Пусть о грехах моих судачат люди,",
    "Весь шумный мир - лишь караван-сарай,",
    "Тот, кто любил, тот жил не понапрасну,",
    "Смеётся роза, плачет соловей,",
    "Шипы у розы, горечь у вина,",
    "Кто пьёт вино, тот знает цену часу,",
    "Сто лет пройдёт, и кто нас вспомнит, друг?",
    "Цветут сады, где прежде были царства,",
    "Ушёл султан, а розы всё цветут,",
    "Мне говорят: покайся, брось вино,",
    "Ответа нет - и не было вовеки,",
    "Возьми кувшин и выйди в сад весенний,",
    "Не мучай сердце думой о былом,",
    "Ни мудрость, ни богатство не спасут,",
    "Пусть будет хлеб, вино и томик песен,",
    "Под этим небом все мы - гости на ночь,",
    "Я размышлял над книгами полжизни,",
    "Проснись, мой друг, заря уже взошла,",
    "Песок в часах уже почти иссяк,",
    "Ты видишь кубок? Он был чьей-то головой,",
    "Бросает кости старая судьба,",
    "Глядит на нас холодная луна,",
    "Взгляни на прах, что ветер гонит прочь,",
    "Лишь тот, кто пьёт, не лжёт самому себе,",
    "Пусть завтра буря, нынче тишь и свет,",
    "Я пил с царями, пил и с бедняками,",
    "Ковёр судьбы соткали до меня,",
    "Все книги прочитав, я понял только:",
    "Когда-нибудь из нас слепят кувшины,",
    "В тени чинары, в час вечерний, тихий,",
    "Нет пользы в слёзах, нету пользы в стонах,",
    "Кто знает тайну? Ни мудрец, ни шах,",
    "Вот чаша, вот струна, вот милый лик,",
    "Тюльпан в полях - как капля алой крови,",
    "Рассвет пришёл, а ты ещё не пьян?",
    "Молчит небесный свод, глухой и древний,",
    "Пусть говорят, что я погряз в грехе,",
    "Колёса неба крутятся без нас,",
    "Твой гнев, судьба, я в чаше утоплю,",
    "Один кувшин, один хлеб, одна строка,",
    "Не обольщайся блеском и хвалой,",
    "Мы - куклы, небо водит нас за нити,",
    "Пока трепещет пламя в очаге,",
    "Не лучше ль пить, чем слушать болтунов?",
    "В пустыне жизни чаша - как родник,",
    "Мой старый друг ушёл, и я один,",
    "Кто строил замки - тот лежит во прахе,",
    "Рубин вина дороже всех рубинов,",
    "Не ведаю, зачем я был рождён,",
    "Открой окно - там соловьи поют,",
    "Ты думал, мудрость - в пыльных фолиантах?",
    "Забудь печаль, развей её как дым,",
    "Я видел, как в степи цветёт ковыль,",
]

# Rubai written out whole: the ones with a short first line, the shortest and
# the longest of the book.  A leading blank in a line is deliberate.
WRITTEN_OUT = {
    220: (
        "Постой, гончар, постой!",
        "Зачем ты глину мнёшь безжалостной рукой?",
        "Ведь этот прах когда-то был живым, как мы,",
        "Быть может, в нём - мудрец с его седой главой.",
    ),
    251: (
        "Весна. Цветёт миндаль.",
        "Над садом - синей дымкой тающая даль.",
        "Налей вина, пока не облетели ветви,",
        "Ведь завтра облетит, и будет сердцу жаль.",
    ),
    1342: (
        "Кто я? Откуда? Куда?",
        "Молчат и небеса, и древние года.",
        "Спросил я мудреца - он только вздохнул",
        "И чашу мне подал, а в ней плыла звезда.",
    ),
    1668: (
        "Ночь. Кабак. Луна.",
        "Звенит струна, и чаша налита до дна.",
        "Здесь нет ни мудрецов, ни праведных людей,",
        "Здесь только я, мой друг и тишина.",
    ),
    1940: (
        "Скажи, мудрец, скажи,",
        " Зачем на свете столько лжи?",
        "Молчит мудрец и смотрит на закат,",
        "Потом кивает на кувшин: держи.",
    ),
    1942: (
        "Я пил, и пью, и буду пить,",
        "Пока не порвалась земная нить.",
        " А скажут мне: грешно, - отвечу так:",
        "Грешней всего - без радости прожить.",
    ),
    1974: (
        "Налей, к чему грустить?",
        "Нам всем дано недолго жить.",
        "Придёт пора, умолкнет смех,",
        "И будет некому налить.",
    ),
    1985: (
        "Вот роза. Вот вино.",
        "А завтра? Завтра - всё равно.",
        "Кто знает, будем ли мы живы на рассвете?",
        "Так пей сегодня - так заведено.",
    ),
    1991: (
        "Где те, кто пил до нас?",
        "Их голос на пиру давно угас.",
        "Их глину ветер носит по дорогам,",
        "Они - в кувшине, что в руке у нас.",
    ),
    1995: (
        "Вся жизнь - лишь миг один.",
        "Ты в этот миг - и раб, и господин.",
        "Так не теряй его в пустых заботах,",
        "Пей, друг, покуда нет в кудрях седин.",
    ),
    2024: (
        "Тюльпан, кувшин, луна...",
        "Вот вся моя казна, вот вся моя страна.",
        "Другие пусть копят золото и славу,",
        "Мне хватит этой чаши, что полна.",
    ),
    999: (
        "Я видел шахов, чья слава вчера гремела от морей до самых далёких гор,",
        "А ныне их дворцы пусты, и только ветер - их последний дозор.",
        "Я видел мудрецов, что спорили о звёздах, о тайнах бытия,",
        "Теперь их прах - кувшин, и с ним мой тихий, долгий разговор.",
    ),
}

SHORTEST = 1974  # exactly MIN_TEXT characters
LONGEST = 999    # exactly MAX_TEXT characters, and the longest line

# ---------------------------------------------------------------------------
# Names and the program's own texts.
# ---------------------------------------------------------------------------

TRANSLATORS = [
    "А. Вересков",
    "Р. Лазурин",
    "Е. Тополёва",
    "Полынцев, Лазурин",   # the translators of 5 and 2, together
    "И. Полынцев",
    "Г. Миндалёв",
    "О. Ковылина",
    "С. Чинарский",
    "Д. Сурьмин",
    "В. Гранатов",
    "Л. Шафранова",
    "Н. Барханов",
    "Т. Кипарисова",
    "М. Смоковцев",
    "Ю. Караванов",
    "П. Жасминов",
    "К. Бирюзов",
    "З. Хмелевская",
    "Б. Розанцев",
    "Г. Камышин",
    "Ф. Виноградцев",
    "А. Тюльпанова",
    "Е. Пиалов",
    "И. Глинищев",
    "Р. Самоцветов",
    "В. Ручейников",
    "С. Полуденный",
    "Л. Звездарёв",
    "О. Сумеркина",
    "Д. Шиповников",
    "Н. Сандалова",
    "Т. Полнолунов",
    "М. Пурпуров",
    "Ю. Ветроградов",
    "А. Миражёва",
    "П. Песковец",
    "К. Зарницын",
    "Ясенев, Камышин",     # two translators, the second being 20
    "Е. Багрянцева",
    "Б. Соловьинов",
    "Г. Перепелицын",
    "В. Чайханов",
    "Ф. Гранильщиков",
    "Л. Дастарханова",
    "С. Лепестков",
    "Р. Кумганов",
    "А. Туманцева",
]

CREDITS = ("Программа - Л. Верестов, оформление - М. Сизокрылова, "
           "текст издания - П. Толокнин")
ABOUT_POET = ("Поэт этой книги был мудрецом и звездочётом. Он писал коротко и "
              "ясно: о вине и о любви, о глине и о гончарах, о том, как быстро "
              "проходит земная жизнь. Его строки живут уже многие века.")
ABOUT_LEGEND = ("Рассказывают, что мудрец каждое утро приходил к старому "
                "гончару и просил показать новый кувшин. Однажды он спросил, "
                "из чьего праха слеплен этот сосуд. Гончар ответил: не знаю. "
                "Мудрец рассмеялся и тем же вечером написал первое рубаи.")

FIXED_ENTRIES = {
    2633: "EOF",
    2635: "OK",
    2636: "Рубаи",
    2637: "Предыдущее",
    2638: "Следующее",
    2639: "Tarvil на Web",
    2642: "Письмо авторам программы",
}
CREDITS_ID, ABOUT_POET_ID, ABOUT_LEGEND_ID = 2634, 2640, 2641
CREDITS_LEN, ABOUT_POET_LEN, ABOUT_LEGEND_LEN = 81, 183, 232


# ---------------------------------------------------------------------------
# Composition.
# ---------------------------------------------------------------------------

class XorShift32:
    """A tiny generator with every step written out here, so the book never
    depends on the Python version's random module."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def shuffled(self, items):
        items = list(items)
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items


CONJUNCTIONS = ("И ", "Но ", "А ", "Так ", "Зато ", "Ведь ", "Да ")


def can_open(line):
    return not line.startswith(CONJUNCTIONS)


def last_word(line):
    words = re.findall(r"[А-Яа-яЁё]+", line)
    return words[-1].lower().replace("ё", "е")


def rhyme_tail(line):
    return last_word(line)[-2:]


def as_first(line):
    # The first line runs on into the second: a full stop becomes a comma.
    if line.endswith(".") and not line.endswith("..."):
        return line[:-1] + ","
    return line


def text_of(number, lines):
    text = "\r\n".join(lines)
    if number in NO_LINE_END:
        return text
    if number in EXTRA_CR:
        return text + "\r\n\r\n\r"
    return text + "\r\n\r\n"


def compose_rubai():
    rng = XorShift32(0x52554241)  # fixed seed
    family_use = [[0] * len(f) for f in FAMILIES]
    third_use = [0] * len(THIRD_LINES)
    seen = set()
    rubai = {}
    last_family = -1
    last_third = -1

    def next_family():
        # The family whose lines have been used least, per line, so that every
        # line of the book comes up about equally often; never the same family
        # twice running.
        nonlocal last_family
        candidates = [f for f in range(len(FAMILIES)) if f != last_family]
        last_family = min(candidates, key=lambda f: (
            sum(family_use[f]) * 1000 // len(FAMILIES[f]), rng.next()))
        return last_family

    for number in range(1, RUBAI_COUNT + 1):
        if number in WRITTEN_OUT:
            rubai[number] = text_of(number, WRITTEN_OUT[number])
            continue
        fam = next_family()
        lines = FAMILIES[fam]
        tails = {rhyme_tail(l) for l in lines}
        for attempt in range(200):
            # The least used lines first; ties, and every retry, by the generator.
            if attempt == 0:
                ranked = sorted(range(len(lines)),
                                key=lambda i: (family_use[fam][i], rng.next()))
                picked = ranked[:3]
            else:
                picked = rng.shuffled(range(len(lines)))[:3]
            openers = [i for i in picked if can_open(lines[i])]
            if not openers:
                continue
            first = openers[rng.below(len(openers))]
            rest = [i for i in picked if i != first]
            if rng.below(2):
                rest.reverse()
            second, fourth = rest
            thirds = [t for t in range(len(THIRD_LINES))
                      if rhyme_tail(THIRD_LINES[t]) not in tails
                      and t != last_third]
            if attempt == 0:
                third = min(thirds, key=lambda t: (third_use[t], rng.next()))
            else:
                third = thirds[rng.below(len(thirds))]
            verse = (as_first(lines[first]), lines[second],
                     THIRD_LINES[third], lines[fourth])
            text = text_of(number, verse)
            if text in seen or not MIN_TEXT <= len(text) <= MAX_TEXT:
                continue
            break
        else:
            raise SystemExit(f"rubai {number}: no acceptable combination")
        for i in picked:
            family_use[fam][i] += 1
        third_use[third] += 1
        last_third = third
        seen.add(text)
        rubai[number] = text
    return rubai


def build_entries():
    entries = compose_rubai()
    entries.update(FIXED_ENTRIES)
    entries[CREDITS_ID] = CREDITS
    entries[ABOUT_POET_ID] = ABOUT_POET
    entries[ABOUT_LEGEND_ID] = ABOUT_LEGEND
    return entries


# ---------------------------------------------------------------------------
# Checks.  Anything off here is a mistake in this script: stop loudly.
# ---------------------------------------------------------------------------

RUBAI_CHARS = re.compile(r"[А-Яа-яЁё !-/0-9:-@\[\]^_`{|}~\r\n]*")
PLAIN_TEXT = re.compile(r"[А-Яа-яЁё !-/0-9:-@\[\]^_`{|}~]*")


def fail(message):
    raise SystemExit("make-standin-edition: " + message)


def check(condition, message):
    if not condition:
        fail(message)


def verse_lines(text):
    return text.rstrip("\r\n").split("\r\n")


def check_entries(entries):
    check(sorted(entries) == list(range(1, ENTRY_COUNT + 1)), "entry ids")

    lengths = {}
    all_lines = []
    for number in range(1, RUBAI_COUNT + 1):
        text = entries[number]
        check(RUBAI_CHARS.fullmatch(text) is not None,
              f"rubai {number}: character outside the book's set")
        if number in NO_LINE_END:
            check(not text.endswith(("\r", "\n")), f"rubai {number}: form")
            lines = text.split("\r\n")
        elif number in EXTRA_CR:
            check(text.endswith("\r\n\r\n\r") and not text.endswith("\r\n\r\n\r\n"),
                  f"rubai {number}: form")
            lines = text[:-5].split("\r\n")
        else:
            check(text.endswith("\r\n\r\n") and not text.endswith("\r\n\r\n\r\n"),
                  f"rubai {number}: form")
            lines = text[:-4].split("\r\n")
        check(len(lines) == 4, f"rubai {number}: {len(lines)} lines")
        for line in lines:
            check(line and "\r" not in line and "\n" not in line,
                  f"rubai {number}: broken line")
            check(line == line.rstrip(), f"rubai {number}: trailing blank")
            check(len(line) <= MAX_LINE, f"rubai {number}: line too long")
        short_first = len(lines[0]) < SHORT_FIRST_LIMIT
        check(short_first == (number in SHORT_FIRST),
              f"rubai {number}: first line length {len(lines[0])}")
        check(not lines[0].startswith(" ") and not lines[3].startswith(" "),
              f"rubai {number}: leading blank in line 1 or 4")
        lengths[number] = len(text)
        all_lines.extend(lines)

    check(min(lengths.values()) == MIN_TEXT, f"shortest rubai {min(lengths.values())}")
    check(max(lengths.values()) == MAX_TEXT, f"longest rubai {max(lengths.values())}")
    check(lengths[SHORTEST] == MIN_TEXT, f"rubai {SHORTEST} is {lengths[SHORTEST]}")
    check(lengths[LONGEST] == MAX_TEXT, f"rubai {LONGEST} is {lengths[LONGEST]}")
    check(max(len(l) for l in all_lines) == MAX_LINE, "longest line")
    check(sum(1 for l in all_lines if l.startswith(" ")) == 2, "lines opening with a blank")
    rubai_texts = [entries[n] for n in range(1, RUBAI_COUNT + 1)]
    check(len(set(rubai_texts)) == RUBAI_COUNT, "rubai not all distinct")
    shapes = {}
    for number in range(1, RUBAI_COUNT + 1):
        text = entries[number]
        shape = ("none" if number in NO_LINE_END else
                 "cr" if number in EXTRA_CR else "normal")
        shapes[shape] = shapes.get(shape, 0) + 1
    check(shapes == {"normal": 2627, "none": 4, "cr": 1}, f"forms {shapes}")

    for number, value in FIXED_ENTRIES.items():
        check(entries[number] == value, f"entry {number}")
    check(len(entries[CREDITS_ID]) == CREDITS_LEN, f"credits {len(entries[CREDITS_ID])}")
    check(len(entries[ABOUT_POET_ID]) == ABOUT_POET_LEN,
          f"first About text {len(entries[ABOUT_POET_ID])}")
    check(len(entries[ABOUT_LEGEND_ID]) == ABOUT_LEGEND_LEN,
          f"second About text {len(entries[ABOUT_LEGEND_ID])}")
    for number in (CREDITS_ID, ABOUT_POET_ID, ABOUT_LEGEND_ID):
        check(PLAIN_TEXT.fullmatch(entries[number]) is not None,
              f"entry {number}: character outside the book's set")
    for number, value in entries.items():
        check("\t" not in value and "\\" not in value, f"entry {number}: tab or backslash")


def check_translators():
    check(len(TRANSLATORS) == TRANSLATOR_COUNT, "translator count")
    check(len(set(TRANSLATORS)) == TRANSLATOR_COUNT, "translators not distinct")
    for n, name in enumerate(TRANSLATORS, 1):
        check(7 <= len(name) <= 20, f"T{n}: length {len(name)}")
        check(PLAIN_TEXT.fullmatch(name) is not None, f"T{n}: characters")

    def surname(n):
        return TRANSLATORS[n - 1].split()[-1]

    check(TRANSLATORS[3] == f"{surname(5)}, {surname(2)}", "T4 is T5 and T2 together")
    pair = TRANSLATORS[37].split(", ")
    check(len(pair) == 2 and pair[1] == surname(20)
          and pair[0] not in {surname(n) for n in range(1, 48) if n != 38},
          "T38 is a newcomer and T20")
    singles = [surname(n) for n in range(1, 48) if n not in (4, 38)]
    check(len(set(singles)) == len(singles), "two translators share a surname")


# ---------------------------------------------------------------------------
# The file.
# ---------------------------------------------------------------------------

def escape(value):
    return value.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")


def unescape(value):
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\":
            nxt = value[i + 1]
            check(nxt in "rn\\", "stray escape")
            out.append({"r": "\r", "n": "\n", "\\": "\\"}[nxt])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def render(entries):
    out = [
        "# Tarvil Rubai: generated stand-in edition, not the published text.",
        f"# Regenerate with: {REGENERATE}",
        "",
    ]
    for n, name in enumerate(TRANSLATORS, 1):
        out.append(f"T{n}\t{escape(name)}")
    out.append("")
    for number in range(1, ENTRY_COUNT + 1):
        out.append(f"{number}\t{escape(entries[number])}")
    return ("\n".join(out) + "\n").encode("utf-8")


def read_back(data, entries):
    """Parse the rendered bytes the way the program does and compare."""
    check(not data.startswith(b"\xef\xbb\xbf"), "BOM")
    check(b"\r" not in data, "raw carriage return in the file")
    translators, parsed = {}, {}
    for raw in data.decode("utf-8").split("\n")[:-1]:
        if not raw or raw.startswith("#"):
            continue
        key, sep, value = raw.partition("\t")
        check(sep == "\t" and "\t" not in value, f"line {raw[:20]!r}")
        if key.startswith("T"):
            translators[int(key[1:])] = unescape(value)
        else:
            check(not parsed or int(key) == max(parsed) + 1, f"id order at {key}")
            parsed[int(key)] = unescape(value)
    check(translators == dict(enumerate(TRANSLATORS, 1)), "translators read back")
    check(parsed == entries, "entries read back")


def generate():
    check_translators()
    entries = build_entries()
    check_entries(entries)
    data = render(entries)
    read_back(data, entries)
    return data


def main(argv):
    data = generate()
    if "--check" in argv[1:]:
        if not OUTPUT.exists() or OUTPUT.read_bytes() != data:
            print(f"{OUTPUT.relative_to(ROOT)} is out of date; run {REGENERATE}",
                  file=sys.stderr)
            return 1
        print(f"{OUTPUT.relative_to(ROOT)} is up to date")
        return 0
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_bytes(data)
    print(f"wrote {OUTPUT.relative_to(ROOT)} ({len(data)} bytes, "
          f"sha256 {hashlib.sha256(data).hexdigest()})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
