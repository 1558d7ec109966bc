using System;

namespace Zelkor.Zeduva
{
    /// <summary>The build of this managed library.</summary>
    public sealed partial class BuildVersionInfo
    {
        private BuildVersionInfo() { }

        public static string AssemblyVersion => typeof(BuildVersionInfo).Assembly.GetName().Version.ToString();
        public static string FileVersion => "23.5.0.0";
        public static string Product => "Zelkor.Zeduva";
        public static int ProductMajor => 23;
        public static int ProductMinor => 5;
        public static DateTime ReleaseDate => new DateTime(2023, 5, 12, 0, 0, 0, DateTimeKind.Utc);
    }
}
