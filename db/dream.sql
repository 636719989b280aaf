-- The phone-number readings.
CREATE TABLE shouji (
  num TEXT PRIMARY KEY,
  title TEXT, jx TEXT, content TEXT
);

-- The dream book, from readings/dreams.tsv: keywords separated by ",".
CREATE TABLE dreams (
  id INTEGER PRIMARY KEY,
  category TEXT NOT NULL, headword TEXT NOT NULL UNIQUE, keywords TEXT NOT NULL,
  reading TEXT NOT NULL, source TEXT NOT NULL
);
