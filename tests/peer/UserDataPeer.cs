// The game's saved-progress record as a real .NET runtime sees it. The test suite
// builds this into TownCat.exe (so its library name matches the game's) and uses it
// to check that saves cross between the runtime's binary formatter and ours.
//
//   TownCat.exe read FILE
//       prints the record in FILE, one "Member=value" line each, one "Skin=name" per skin
//   TownCat.exe write FILE FOOD WATER SLEEP SKIN MONEY QUEST TUTORIAL [SKIN-NAME...]
//       writes that record to FILE (replacing it)
//   TownCat.exe fixtures FOLDER
//       writes the committed save fixtures: default.ws, skins.ws, stale-tail.ws
//   TownCat.exe sample FILE
//       writes the graph of GraphSample.cs, which uses every record kind
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class UserData
{
    public float CurrentFoodAmount = 100;
    public float CurrentWaterAmount = 100;
    public float CurrentSleepAmount = 100;
    public List<string> UnlockedSkins = new List<string>();
    public int CurrentSkin = 0;
    public int MoneyAmount = 50;
    public int CurrentQuest = 0;
    public int Tutorial = 0;
}

// Saves from any build name their library differently; the record is the same.
sealed class AnyLibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        return typeName == "UserData" ? typeof(UserData) : null;
    }
}

static class UserDataPeer
{
    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;

    static BinaryFormatter Formatter()
    {
        return new BinaryFormatter { Binder = new AnyLibraryBinder() };
    }

    static UserData Read(string path)
    {
        using (var stream = File.OpenRead(path))
            return (UserData)Formatter().Deserialize(stream);
    }

    // OpenOrCreate without truncation, as the game's first saves did: a shorter
    // record leaves the longer one's tail behind its end record.
    static void WriteOver(string path, UserData data)
    {
        using (var stream = new FileStream(path, FileMode.OpenOrCreate, FileAccess.ReadWrite))
            Formatter().Serialize(stream, data);
    }

    static void Print(UserData data)
    {
        Console.WriteLine("CurrentFoodAmount=" + data.CurrentFoodAmount.ToString("R", Invariant));
        Console.WriteLine("CurrentWaterAmount=" + data.CurrentWaterAmount.ToString("R", Invariant));
        Console.WriteLine("CurrentSleepAmount=" + data.CurrentSleepAmount.ToString("R", Invariant));
        foreach (var skin in data.UnlockedSkins)
            Console.WriteLine("Skin=" + skin);
        Console.WriteLine("CurrentSkin=" + data.CurrentSkin.ToString(Invariant));
        Console.WriteLine("MoneyAmount=" + data.MoneyAmount.ToString(Invariant));
        Console.WriteLine("CurrentQuest=" + data.CurrentQuest.ToString(Invariant));
        Console.WriteLine("Tutorial=" + data.Tutorial.ToString(Invariant));
    }

    static UserData FromArguments(string[] args)
    {
        var data = new UserData
        {
            CurrentFoodAmount = float.Parse(args[2], Invariant),
            CurrentWaterAmount = float.Parse(args[3], Invariant),
            CurrentSleepAmount = float.Parse(args[4], Invariant),
            CurrentSkin = int.Parse(args[5], Invariant),
            MoneyAmount = int.Parse(args[6], Invariant),
            CurrentQuest = int.Parse(args[7], Invariant),
            Tutorial = int.Parse(args[8], Invariant),
        };
        for (int i = 9; i < args.Length; i++)
            data.UnlockedSkins.Add(args[i]);
        return data;
    }

    static void WriteFixtures(string folder)
    {
        WriteOver(Path.Combine(folder, "default.ws"), new UserData());

        var skins = new UserData { CurrentFoodAmount = 42.5f, CurrentWaterAmount = 7.25f,
                                   CurrentSleepAmount = 0, CurrentSkin = 2, MoneyAmount = 1234,
                                   CurrentQuest = 3, Tutorial = 1 };
        foreach (var name in new[] { "GingerSkin", "TabbySkin", "Ninja Skin" })
            skins.UnlockedSkins.Add(name);
        WriteOver(Path.Combine(folder, "skins.ws"), skins);

        string stale = Path.Combine(folder, "stale-tail.ws");
        File.Delete(stale);
        var longer = new UserData { MoneyAmount = 999999 };
        for (int i = 0; i < 12; i++)
            longer.UnlockedSkins.Add("LongForgottenSkinNumber" + i.ToString(Invariant));
        WriteOver(stale, longer);
        var shorter = new UserData { CurrentFoodAmount = 55.5f, MoneyAmount = 80, CurrentSkin = 1 };
        shorter.UnlockedSkins.Add("TabbySkin");
        WriteOver(stale, shorter);
    }

    static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "read")
            Print(Read(args[1]));
        else if (args.Length >= 9 && args[0] == "write")
            using (var stream = File.Create(args[1]))
                Formatter().Serialize(stream, FromArguments(args));
        else if (args.Length == 2 && args[0] == "fixtures")
            WriteFixtures(args[1]);
        else if (args.Length == 2 && args[0] == "sample")
            Sample.Write(args[1]);
        else
        {
            Console.Error.WriteLine("usage: TownCat.exe read FILE | write FILE FOOD WATER SLEEP SKIN MONEY QUEST TUTORIAL [SKIN...] | fixtures FOLDER | sample FILE");
            return 2;
        }
        return 0;
    }
}
