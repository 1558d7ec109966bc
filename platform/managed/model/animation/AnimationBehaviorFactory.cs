namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// The hand-written part of the behaviour factory: each Create method makes a new behaviour of
    /// its kind, which the caller then sets up and adds to an effect's behaviours.
    /// </summary>
    public partial class BehaviorFactory
    {
        public IColorEffect CreateColorEffect() => new ColorEffect();

        public ICommandEffect CreateCommandEffect() => new CommandEffect();

        public IFilterEffect CreateFilterEffect() => new FilterEffect();

        public IMotionEffect CreateMotionEffect() => new MotionEffect();

        public IPropertyEffect CreatePropertyEffect() => new PropertyEffect();

        public IRotationEffect CreateRotationEffect() => new RotationEffect();

        public IScaleEffect CreateScaleEffect() => new ScaleEffect();

        public ISetEffect CreateSetEffect() => new SetEffect();
    }
}
