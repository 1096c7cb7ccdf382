-- The master database. Each table is filled from the CSV file of its name; see README.md for the codes.

CREATE TABLE monster (
    no INTEGER PRIMARY KEY, name TEXT, rname TEXT, rare INTEGER CHECK (rare BETWEEN 1 AND 5), comment TEXT,
    hp INTEGER CHECK (hp > 0), attack INTEGER, guard INTEGER, speed INTEGER CHECK (speed BETWEEN 0 AND 5),
    type INTEGER CHECK (type IN (0, 1, 3)), special INTEGER, flagitious INTEGER CHECK (flagitious BETWEEN 1 AND 100),
    attribute INTEGER CHECK (attribute IN (1, 2, 3, 5)), isview INTEGER
) STRICT;

CREATE TABLE enemy (
    no INTEGER PRIMARY KEY, name TEXT, comment TEXT,
    hp INTEGER CHECK (hp > 0), attack INTEGER, guard INTEGER, speed INTEGER CHECK (speed BETWEEN 1 AND 5),
    type INTEGER CHECK (type BETWEEN 1 AND 4), movetype INTEGER, attacktype INTEGER,
    flagitious INTEGER CHECK (flagitious BETWEEN 1 AND 100), exp INTEGER, point INTEGER,
    isview INTEGER CHECK (isview BETWEEN 0 AND 2)
) STRICT;

CREATE TABLE trap (
    no INTEGER PRIMARY KEY, name TEXT, comment TEXT, hold INTEGER, point INTEGER, type INTEGER, special INTEGER,
    flagitious INTEGER, isview INTEGER
) STRICT;

CREATE TABLE king (
    no INTEGER PRIMARY KEY, name TEXT, comment TEXT, flagitious INTEGER, skillvalue INTEGER, point INTEGER,
    isview INTEGER
) STRICT;

CREATE TABLE king_tweet (type INTEGER CHECK (type BETWEEN 1 AND 3), comment TEXT) STRICT;

CREATE TABLE flagitious (no INTEGER PRIMARY KEY, flagitiousno INTEGER UNIQUE, exp INTEGER, comment TEXT) STRICT;

CREATE TABLE mote_list (no INTEGER PRIMARY KEY, moteno INTEGER UNIQUE, exp INTEGER, comment TEXT) STRICT;

CREATE TABLE item (
    no INTEGER PRIMARY KEY, name TEXT, comment TEXT, point INTEGER, type INTEGER, value INTEGER, isview INTEGER
) STRICT;

CREATE TABLE pitem_list (
    no INTEGER PRIMARY KEY, name TEXT, comment TEXT, type INTEGER, rare INTEGER, isview INTEGER
) STRICT;

CREATE TABLE hint_data (no INTEGER PRIMARY KEY, title TEXT, comment TEXT, isHint INTEGER) STRICT;

CREATE TABLE headhunt_list (
    no INTEGER PRIMARY KEY, maxfloor INTEGER CHECK (maxfloor BETWEEN 1 AND 5), rank INTEGER, name TEXT,
    comment TEXT, type INTEGER CHECK (type IN (1, 2)), startdate TEXT, enddate TEXT
) STRICT;

CREATE TABLE headhunt_mons (
    no INTEGER PRIMARY KEY, listno INTEGER REFERENCES headhunt_list, monsterno INTEGER REFERENCES monster,
    floorno INTEGER, hp INTEGER CHECK (hp > 0), posx REAL, posy REAL, status INTEGER CHECK (status IN (1, 2)),
    exp INTEGER, point INTEGER, droprate INTEGER
) STRICT;
