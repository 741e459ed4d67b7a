// The reference peer for the saved-game serialiser: a real BinaryFormatter that writes a UserData
// from a description and reads one written by our code, so both directions are checked against
// the format as the runtime itself produces and accepts it.
//
//   NrbfPeer write <description.txt> <out.bin>
//   NrbfPeer read <in.bin> <library simple name>     (prints the members as JSON)
//
// A description holds one "name value" pair per line; dictionary entries are "entry <hex utf-8 key>
// <0|1>" lines in insertion order, so no key ever needs quoting.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
class UserData {
    public bool _isOnSound;
    public Dictionary<string, bool> _completePuzzleDic;
    public int _score;
    public bool _isSync;
    public int _itemCount;
}

// Our writer names its own library; this maps that library's UserData to the peer's class and
// leaves every other type to the runtime's own binding.
sealed class PeerBinder : SerializationBinder {
    private readonly string _library;
    public PeerBinder(string library) { _library = library; }
    public override Type BindToType(string assemblyName, string typeName) {
        string simpleName = assemblyName.Split(',')[0].Trim();
        if (typeName == "UserData" && simpleName == _library) return typeof(UserData);
        return null;
    }
}

static class NrbfPeer {
    static byte[] FromHex(string hex) {
        byte[] bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; ++i) bytes[i] = Convert.ToByte(hex.Substring(i * 2, 2), 16);
        return bytes;
    }

    static UserData Describe(string path) {
        var data = new UserData();
        data._completePuzzleDic = new Dictionary<string, bool>();
        foreach (string line in File.ReadAllLines(path)) {
            if (line.Length == 0) continue;
            string[] parts = line.Split(' ');
            switch (parts[0]) {
            case "isOnSound": data._isOnSound = parts[1] == "1"; break;
            case "score": data._score = int.Parse(parts[1]); break;
            case "isSync": data._isSync = parts[1] == "1"; break;
            case "itemCount": data._itemCount = int.Parse(parts[1]); break;
            case "nullDictionary": data._completePuzzleDic = null; break;
            case "entry":
                data._completePuzzleDic.Add(Encoding.UTF8.GetString(FromHex(parts[1])), parts[2] == "1");
                break;
            default: throw new ArgumentException("unknown line: " + line);
            }
        }
        return data;
    }

    static string Quote(string text) {
        var builder = new StringBuilder("\"");
        foreach (char c in text) {
            if (c == '"' || c == '\\') builder.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7e) builder.AppendFormat("\\u{0:x4}", (int)c);
            else builder.Append(c);
        }
        return builder.Append('"').ToString();
    }

    static string Json(UserData data) {
        var builder = new StringBuilder("{");
        builder.Append("\"_isOnSound\":").Append(data._isOnSound ? "true" : "false");
        builder.Append(",\"_completePuzzleDic\":");
        if (data._completePuzzleDic == null) {
            builder.Append("null");
        } else {
            builder.Append('[');
            bool first = true;
            foreach (var pair in data._completePuzzleDic) {
                if (!first) builder.Append(',');
                first = false;
                builder.Append('[').Append(Quote(pair.Key)).Append(',').Append(pair.Value ? "true" : "false").Append(']');
            }
            builder.Append(']');
        }
        builder.Append(",\"_score\":").Append(data._score);
        builder.Append(",\"_isSync\":").Append(data._isSync ? "true" : "false");
        builder.Append(",\"_itemCount\":").Append(data._itemCount);
        return builder.Append('}').ToString();
    }

    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write") {
                using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, Describe(args[1]));
                return 0;
            }
            if (args.Length == 3 && args[0] == "read") {
                var formatter = new BinaryFormatter();
                formatter.Binder = new PeerBinder(args[2]);
                using (var stream = File.OpenRead(args[1])) {
                    object graph = formatter.Deserialize(stream);
                    var data = graph as UserData;
                    if (data == null) throw new InvalidDataException("not a UserData: " + graph);
                    if (stream.Position != stream.Length) throw new InvalidDataException("bytes after the graph");
                    Console.Out.Write(Json(data));
                }
                return 0;
            }
            Console.Error.WriteLine("usage: NrbfPeer write <description> <out> | read <in> <library>");
            return 2;
        } catch (Exception error) {
            Console.Error.WriteLine(error.ToString());
            return 1;
        }
    }
}
