using Zelkor.Zeduva.ZeduvAhow;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// How a presentation is shown; a new presentation is presented by a speaker, with narration,
    /// animation and timings, over all its slides (no range).
    /// </summary>
    public partial class ZeduvAhowSettings
    {
        public ZeduvAhowType ZeduvAhowType { get; set; } = new PresentedBySpeaker();

        public bool Loop { get; set; }

        public bool ShowNarration { get; set; } = true;

        public bool ShowAnimation { get; set; } = true;

        public IColorFormat PenColor { get; } = new ColorFormat();

        public ZeduvaRange Zeduva { get; set; }

        public bool UseTimings { get; set; } = true;
    }
}

namespace Zelkor.Zeduva.ZeduvAhow
{
    /// <summary>The transition settings of one slide: they keep what was set; a new slide
    /// advances on click, with no transition and no sound. A slide's copy has a copy of them.</summary>
    public partial class ZeduvAhowTransition : IZeduvAhowTransition
    {
        public IAudio Sound { get; set; }

        public TransitionSoundMode SoundMode { get; set; } = TransitionSoundMode.NOT_DEFINED;

        public bool SoundLoop { get; set; }

        public bool AdvanceOnClick { get; set; } = true;

        public bool AdvanceAfter { get; set; }

        public uint AdvanceAfterTime { get; set; }

        public TransitionSpeed Speed { get; set; } = TransitionSpeed.FAST;

        public ITransitionValueBase Value => null;

        public TransitionType Type { get; set; } = TransitionType.NONE;

        public bool SoundIsBuiltIn { get; set; }

        public string SoundName { get; set; }

        /// <summary>A copy of these settings, for a copy of the slide.</summary>
        internal ZeduvAhowTransition Copy() => (ZeduvAhowTransition)MemberwiseClone();
    }
}
