#!/usr/bin/env python3
"""Writes a synthetic folder in the layout of the public baseball databank:
People.csv, Batting.csv, Pitching.csv, Appearances.csv and Teams.csv, every
season from 1871 to 2023 (about 110,000 batting lines), with invented players.
The clubs of 1994 to 1998 carry their real ids and names, as the converter
maps them; everything else is made up, deterministically.

    bench/databank_folder.py OUTDIR [--first-year 1871] [--last-year 2023]
"""

import argparse
import csv
import os
import random

# The clubs of 1994 to 1998: id, league, name; (from, to) years when not all five.
CLUBS_1994_1998 = [
    ("BAL", "AL", "Baltimore Orioles"), ("BOS", "AL", "Boston Red Sox"), ("NYA", "AL", "New York Yankees"),
    ("TOR", "AL", "Toronto Blue Jays"), ("DET", "AL", "Detroit Tigers"), ("CHA", "AL", "Chicago White Sox"),
    ("CLE", "AL", "Cleveland Indians"), ("KCA", "AL", "Kansas City Royals"), ("MIN", "AL", "Minnesota Twins"),
    ("OAK", "AL", "Oakland Athletics"), ("SEA", "AL", "Seattle Mariners"), ("TEX", "AL", "Texas Rangers"),
    ("ATL", "NL", "Atlanta Braves"), ("FLO", "NL", "Florida Marlins"), ("MON", "NL", "Montreal Expos"),
    ("NYN", "NL", "New York Mets"), ("PHI", "NL", "Philadelphia Phillies"), ("CHN", "NL", "Chicago Cubs"),
    ("CIN", "NL", "Cincinnati Reds"), ("HOU", "NL", "Houston Astros"), ("PIT", "NL", "Pittsburgh Pirates"),
    ("SLN", "NL", "St. Louis Cardinals"), ("COL", "NL", "Colorado Rockies"), ("LAN", "NL", "Los Angeles Dodgers"),
    ("SDN", "NL", "San Diego Padres"), ("SFN", "NL", "San Francisco Giants"),
]


def clubs_of(year):
    """The clubs of a season: (id, league, name)."""
    if 1994 <= year <= 1998:
        clubs = list(CLUBS_1994_1998)
        clubs.append(("CAL", "AL", "California Angels") if year < 1997 else ("ANA", "AL", "Anaheim Angels"))
        clubs.append(("MIL", "AL" if year < 1998 else "NL", "Milwaukee Brewers"))
        if year == 1998:
            clubs += [("TBA", "AL", "Tampa Bay Devil Rays"), ("ARI", "NL", "Arizona Diamondbacks")]
        return clubs
    count = (10 if year <= 1900 else 16 if year <= 1960 else 20 if year <= 1968 else 24 if year <= 1976
             else 26 if year <= 1992 else 28 if year < 1994 else 30)
    return [("T%02d" % n, "AL" if n % 2 else "NL", "Club %d of %d" % (n, year)) for n in range(count)]


def schedule(year):
    return 115 if year == 1994 else 144 if year == 1995 else 60 if year == 2020 else \
        140 if year <= 1900 else 154 if year <= 1960 else 162


FIRST = ["Adan", "Bartolo", "Cale", "Dario", "Eben", "Fermin", "Gage", "Hollis", "Ivo", "Jarek", "Kelvin", "Lazaro",
         "Marlon", "Nestor", "Orrin", "Pascual", "Quint", "Rafe", "Soren", "Tavo", "Ulises", "Vidal", "Wade",
         "Yancy", "Zeke", "Álvaro", "Joaquín", "Efraín", "J. T."]
LAST_START = ["Bar", "Cal", "Dun", "Esp", "Fal", "Gor", "Hal", "Ibar", "Kel", "Lom", "Mar", "Nor", "Ost", "Pel",
              "Quin", "Ros", "Sal", "Tor", "Ur", "Val", "Wen", "Yar", "Zam", "Peñ", "Núñ", "Mc", "Van "]
LAST_END = ["aro", "ello", "ford", "ington", "ez", "anda", "sley", "man", "ton", "ero", "ick", "ado", "berg", "ada",
            "ez", "ville"]


class People:
    """The players made so far: id -> (first, last, birth year, month, day, bats, throws)."""

    def __init__(self, rng):
        self.rng = rng
        self.rows = {}
        self.taken = set()

    def new(self, year, pitcher):
        rng = self.rng
        first = rng.choice(FIRST)
        roll = rng.random()
        last = rng.choice(LAST_START) + rng.choice(LAST_END)
        if roll < 0.03:
            last = "O'" + last.capitalize()
        elif roll < 0.05:
            last = "D'" + last.capitalize()
        stem = "".join(c for c in (last + "xxxxx").lower() if c.isascii() and c.isalpha())[:5] + \
            "".join(c for c in first.lower() if c.isascii() and c.isalpha())[:2]
        number = 1
        while "%s%02d" % (stem, number) in self.taken:
            number += 1
        player = "%s%02d" % (stem, number)
        self.taken.add(player)
        age = rng.randint(21, 27)
        hand = rng.random()
        bats = "R" if hand < 0.6 else "L" if hand < 0.88 else "B"
        throws = "L" if (pitcher and rng.random() < 0.3) or bats == "L" and rng.random() < 0.5 else "R"
        month = rng.randint(1, 12)
        self.rows[player] = (first, last, year - age, month if rng.random() > 0.02 else "",
                             rng.randint(1, 28), bats, throws)
        return player


def batting_line(rng, games, at_bats, skill):
    hits = min(at_bats, int(at_bats * rng.gauss(skill, 0.02)))
    hits = max(hits, 0)
    homers = min(hits, int(at_bats * abs(rng.gauss(0.025, 0.015))))
    doubles = min(hits - homers, int(hits * rng.uniform(0.12, 0.25)))
    triples = min(hits - homers - doubles, int(hits * rng.uniform(0, 0.04)))
    steals = int(at_bats * abs(rng.gauss(0.015, 0.02)))
    return dict(G=games, AB=at_bats, R=int(hits * rng.uniform(0.4, 0.7)), H=hits, **{"2B": doubles, "3B": triples},
                HR=homers, RBI=int(hits * rng.uniform(0.3, 0.7)), SB=steals, CS=int(steals * rng.uniform(0.2, 0.5)),
                BB=int(at_bats * rng.uniform(0.05, 0.14)), SO=int(at_bats * rng.uniform(0.1, 0.25)))


def pitching_line(rng, games, starts, outs, saves, skill):
    earned = int(outs / 27 * max(1.5, rng.gauss(skill, 0.6)))
    return dict(W=int(starts * rng.uniform(0.25, 0.5)) + rng.randint(0, 3),
                L=int(starts * rng.uniform(0.2, 0.45)) + rng.randint(0, 3), G=games, GS=starts, SV=saves,
                IPouts=outs, H=int(outs / 3 * rng.uniform(0.8, 1.1)), ER=earned,
                BB=int(outs / 3 * rng.uniform(0.25, 0.45)), SO=int(outs / 3 * rng.uniform(0.5, 1.0)),
                R=earned + rng.randint(0, max(1, earned // 8)))


# A club's roster: hitters at their spot (two catchers, a bench of six), pitchers by role.
HITTER_SPOTS = ["c", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh", "1b", "2b", "ss", "lf", "cf", "rf", "c", "3b"]
PITCHER_ROLES = ["sp"] * 5 + ["cl"] + ["rp"] * 9 + ["sp", "rp", "rp"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--first-year", type=int, default=1871)
    parser.add_argument("--last-year", type=int, default=2023)
    parser.add_argument("--seed", type=int, default=1998)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    people = People(rng)
    os.makedirs(options.folder, exist_ok=True)

    def writer(name, header):
        handle = open(os.path.join(options.folder, name), "w", newline="", encoding="utf-8")
        out = csv.DictWriter(handle, fieldnames=header, lineterminator="\n")
        out.writeheader()
        return handle, out

    files = [
        writer("Teams.csv", ["yearID", "lgID", "teamID", "franchID", "divID", "Rank", "G", "W", "L", "name", "park"]),
        writer("Batting.csv", ["playerID", "yearID", "stint", "teamID", "lgID", "G", "AB", "R", "H", "2B", "3B",
                               "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"]),
        writer("Pitching.csv", ["playerID", "yearID", "stint", "teamID", "lgID", "W", "L", "G", "GS", "CG", "SHO",
                                "SV", "IPouts", "H", "ER", "HR", "BB", "SO", "BAOpp", "ERA", "R"]),
        writer("Appearances.csv", ["yearID", "teamID", "lgID", "playerID", "G_all", "GS", "G_batting", "G_defense",
                                   "G_p", "G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf", "G_cf", "G_rf", "G_of",
                                   "G_dh", "G_ph", "G_pr"]),
    ]
    teams, batting, pitching, appearances = (out for _, out in files)

    rosters = {}   # slot of the club in the season's list -> (hitters, pitchers): [(player, spot, skill)]
    for year in range(options.first_year, options.last_year + 1):
        clubs = clubs_of(year)
        games = schedule(year)
        # The rosters carry over by the club's place in the list; new clubs start afresh.
        carried = {slot: rosters.get(slot) for slot in range(len(clubs))}
        rosters = {}
        for slot, (team, league, name) in enumerate(clubs):
            teams.writerow(dict(yearID=year, lgID=league, teamID=team, franchID=team, divID="E", Rank=1, G=games,
                                W=games // 2, L=games - games // 2, name=name, park="Park of " + name))
            old = carried.get(slot)
            hitters, pitchers = [], []
            for index, spot in enumerate(HITTER_SPOTS):
                keep = old and rng.random() > 0.17
                hitters.append(old[0][index] if keep else (people.new(year, False), spot, rng.gauss(0.262, 0.025)))
            for index, role in enumerate(PITCHER_ROLES):
                keep = old and rng.random() > 0.2
                pitchers.append(old[1][index] if keep else (people.new(year, True), role, rng.gauss(4.3, 0.6)))
            rosters[slot] = (hitters, pitchers)
        # A few players change clubs during the season: a second stint elsewhere.
        for slot, (team, league, _) in enumerate(clubs):
            hitters, pitchers = rosters[slot]
            for index, (player, spot, skill) in enumerate(hitters):
                if spot == "dh" and league == "NL":
                    spot = "lf"
                regular = index < 10
                share = rng.uniform(0.75, 0.98) if regular else rng.uniform(0.15, 0.5)
                played = max(1, int(games * share))
                stints = [(team, league, played)]
                if rng.random() < 0.05:
                    other = clubs[rng.randrange(len(clubs))]
                    if other[0] != team:
                        first_part = played // 2
                        stints = [(team, league, first_part), (other[0], other[1], played - first_part)]
                for stint, (club, club_league, stint_games) in enumerate(stints, 1):
                    at_bats = int(stint_games * rng.uniform(3.2, 4.1)) if regular else int(stint_games * 2.2)
                    line = batting_line(rng, stint_games, at_bats, skill)
                    if year < 1900 and rng.random() < 0.5:
                        line["CS"] = ""
                    batting.writerow(dict(playerID=player, yearID=year, stint=stint, teamID=club, lgID=club_league,
                                          **line))
                    spots = {key: 0 for key in ["G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf", "G_cf", "G_rf",
                                                "G_dh"]}
                    main_games = int(stint_games * 0.85)
                    spots["G_" + spot] = main_games
                    # Now and then at another spot: a catcher at first base, an infielder around the bag.
                    second = {"c": "1b", "1b": "dh" if club_league == "AL" else "lf", "2b": "ss", "ss": "3b",
                              "3b": "1b", "lf": "rf", "cf": "lf", "rf": "1b", "dh": "1b"}[spot]
                    spots["G_" + second] += stint_games - main_games
                    outfield = min(stint_games, spots["G_lf"] + spots["G_cf"] + spots["G_rf"])
                    appearances.writerow(dict(yearID=year, teamID=club, lgID=club_league, playerID=player,
                                              G_all=stint_games, GS=main_games, G_batting=stint_games,
                                              G_defense=stint_games - spots["G_dh"], G_p=0, G_of=outfield,
                                              G_ph=rng.randint(0, 5), G_pr=rng.randint(0, 2), **spots))
            for player, role, skill in pitchers:
                if role == "sp":
                    starts = int(games / 5.2 * rng.uniform(0.6, 1.0))
                    appeared, outs, saves = starts + rng.randint(0, 2), starts * rng.randint(15, 21), 0
                elif role == "cl":
                    appeared = int(games * rng.uniform(0.35, 0.45))
                    starts, outs, saves = 0, appeared * 3 + rng.randint(0, 20), int(appeared * rng.uniform(0.4, 0.7))
                else:
                    appeared = int(games * rng.uniform(0.12, 0.45))
                    starts, outs, saves = rng.randint(0, 2), appeared * rng.randint(2, 4), rng.randint(0, 3)
                line = pitching_line(rng, appeared, starts, outs, saves, skill)
                pitching.writerow(dict(playerID=player, yearID=year, stint=1, teamID=team, lgID=league, **line))
                at_bats = int(starts * 2.2) if league == "NL" else 0
                batting.writerow(dict(playerID=player, yearID=year, stint=1, teamID=team, lgID=league,
                                      **batting_line(rng, appeared, at_bats, 0.13)))
                spots = {key: 0 for key in ["G_c", "G_1b", "G_2b", "G_3b", "G_ss", "G_lf", "G_cf", "G_rf", "G_dh"]}
                appearances.writerow(dict(yearID=year, teamID=team, lgID=league, playerID=player, G_all=appeared,
                                          GS=starts, G_batting=appeared if league == "NL" else 0, G_defense=appeared,
                                          G_p=appeared, G_of=0, G_ph=0, G_pr=0, **spots))

    with open(os.path.join(options.folder, "People.csv"), "w", newline="", encoding="utf-8") as handle:
        out = csv.writer(handle, lineterminator="\n")
        out.writerow(["playerID", "birthYear", "birthMonth", "birthDay", "birthCountry", "nameFirst", "nameLast",
                      "nameGiven", "weight", "height", "bats", "throws", "debut", "finalGame"])
        for player, (first, last, year, month, day, bats, throws) in sorted(people.rows.items()):
            out.writerow([player, year, month, day, "USA", first, last, first + " " + last, 190, 73, bats, throws,
                          "", ""])
    for handle, _ in files:
        handle.close()


if __name__ == "__main__":
    main()
