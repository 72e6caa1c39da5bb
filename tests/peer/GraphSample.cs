// A graph that makes the runtime's binary formatter use every record kind the game's
// own serialiser must read and write: primitive, object and string arrays, arrays of
// classes, rectangular and jagged arrays, boxed primitives of every type, null runs,
// shared strings and objects, re-used class metadata and a cycle.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class Leaf
{
    public string Name;
    public double Weight;
}

[Serializable]
public class Sample
{
    public int[] Numbers = { 1, -2, 3 };
    public object[] Boxed;
    public string[] Names = new string[300];
    public Leaf[] Leaves;
    public int[,] Grid = { { 1, 2, 3 }, { 4, 5, 6 } };
    public int[][] Rows = { new[] { 7 }, new[] { 8, 9 } };
    public Leaf First;
    public Leaf Second;
    public Sample Self;
    public string Title = "sample";
    public string Alias;
    public List<string> Tags = new List<string>();
    public object Nothing;
    public char Initial = '\u20ac';
    public bool Flag = true;

    public static void Write(string path)
    {
        var sample = new Sample();
        sample.Boxed = new object[] { true, (byte)2, '\u00e9', 1.5m, 2.25, (short)-3, 4, -5L, (sbyte)-6, 7.5f,
                                      TimeSpan.FromTicks(8), new DateTime(9, DateTimeKind.Utc), (ushort)10, 11u,
                                      12ul, null, null, "boxed", null };
        sample.Names[0] = "first";
        sample.Names[1] = sample.Title;
        sample.Names[299] = "last";
        sample.First = new Leaf { Name = "one", Weight = 1.25 };
        sample.Second = new Leaf { Name = sample.Title, Weight = -2 };
        sample.Leaves = new[] { sample.First, null, null, new Leaf { Name = "three" }, sample.Second };
        sample.Self = sample;
        sample.Alias = sample.Title;
        sample.Tags.Add("tag");
        using (var stream = File.Create(path))
            new BinaryFormatter().Serialize(stream, sample);
    }
}
